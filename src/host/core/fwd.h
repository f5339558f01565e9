#pragma once
// Forward declarations of the engine's public types, for headers that only name them.

namespace host {

class Animator;
class AudioClip;
class AudioMixer;
class AudioSource;
class BlobShadow;
class BoxCollider;
class Button;
class Camera;
class CameraStream;
class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class Image;
class InputField;
class ParticleSystem;
class Platform;
class RectTransform;
class SceneManager;
struct ScreenInfo;
class ScrollRect;
class Slider;
class SpriteRenderer;
class Text;
class Texture;
class Toggle;
struct Touch;

}  // namespace host
