#!/usr/bin/env python3
"""Checks src/ against the one table of layers, tools/layers.txt:

  (a) every folder of src/ has a line in the table, and the table has no cycle;
  (b) every include of a header of another folder names a folder that the table allows
      ("host" allows every public engine header);
  (c) only the backends (platform/) and the run command (app/) include SDL or Emscripten;
  (d) only the engine and its backends include an engine-internal header (host/*/internal/);
  (e) each app library's CMake DEPENDS list (its mochi_app_library line in
      src/app/CMakeLists.txt, or the mochi_scene line of its folder's CMakeLists.txt) names
      exactly the app folders the table gives it;
  (f) the table in docs/ARCHITECTURE.md between its "layers" markers is the one this script
      writes from the table (--write-doc rewrites it).

Prints every offending line and exits 1 when there is one. --root DIR checks another tree
(the self-test plants a wrong include in a copy)."""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SCENE_LINE = re.compile(r"^\s*mochi_(?:scene|app_library)\(([\w/]+)([^)]*)\)", re.M)
# The keywords of mochi_scene and mochi_app_library after which DEPENDS ends.
CMAKE_KEYWORDS = {"PRIVATE", "DEFINES", "ANALYTICS", "ROOMS", "ART", "TESTS_RUN_APP",
                  "TEST_DEFINES"}
DOC_BEGIN = "<!-- layers:begin (written by tools/check-layers.py --write-doc) -->"
DOC_END = "<!-- layers:end -->"
SYSTEM_PREFIXES = ("SDL", "emscripten")
BACKEND_SIDE = ("platform", "app")


def read_table(path):
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, sep, rest = line.partition(":")
        if not sep:
            raise SystemExit(f"{path}:{number}: expected 'folder: folders it may include'")
        table[folder.strip()] = rest.split()
    return table


def folder_of(parts, table):
    """The table's folder for a path under src/ (given as its parts), or None."""
    for depth in (2, 1):
        name = "/".join(parts[:depth])
        if len(parts) > depth and name in table:
            return name
    if parts and parts[0] in table and len(parts) > 1:
        return parts[0]
    return None


def allowed(src, dst, table):
    if dst == src:
        return True
    rules = table[src]
    return dst in rules or ("host" in rules and dst.startswith("host/"))


def find_cycles(table):
    edges = {a: [b for b in bs if b in table] for a, bs in table.items()}
    state, cycles = {}, []

    def visit(v, path):
        state[v] = 1
        for w in edges[v]:
            if state.get(w) == 1:
                cycles.append(path[path.index(w):] + [w])
            elif w not in state:
                visit(w, path + [w])
        state[v] = 2

    for v in sorted(edges):
        if v not in state:
            visit(v, [v])
    return cycles


def library_name(folder):
    return "mochi_debug" if folder == "debug" else folder.replace("/", "_")


def check_cmake(root, table, problems):
    src = root / "src"
    files = sorted(p for p in src.rglob("CMakeLists.txt")
                   if not p.relative_to(src).parts[0] in ("host", "platform"))
    app_folders = {f for f in table if not f.startswith(("host", "platform")) and f != "app"}
    by_library = {library_name(f): f for f in app_folders}
    for cmake in files:
        rel = cmake.relative_to(root)
        for folder, args in SCENE_LINE.findall(cmake.read_text(encoding="utf-8")):
            words = args.split()
            depends = []
            if "DEPENDS" in words:
                for word in words[words.index("DEPENDS") + 1:]:
                    if word in CMAKE_KEYWORDS:
                        break
                    depends.append(word)
            if folder not in table:
                problems.append(f"{rel}: {folder} has no line in tools/layers.txt")
                continue
            wanted = {library_name(f) for f in table[folder] if f in app_folders}
            listed = {d for d in depends if d in by_library}
            if wanted != listed:
                problems.append(
                    f"{rel}: {folder} DEPENDS {' '.join(sorted(listed)) or '-'}"
                    f" but tools/layers.txt gives {' '.join(sorted(wanted)) or '-'}")


def doc_section(table):
    lines = [DOC_BEGIN, "", "| folder | may include |", "|---|---|"]
    for folder, rules in table.items():
        shown = ", ".join(f"`{r}`" for r in rules) if rules else "nothing of src/"
        lines.append(f"| `{folder}/` | {shown} |")
    lines += ["", DOC_END]
    return "\n".join(lines)


def check_doc(root, table, problems, write):
    doc = root / "docs" / "ARCHITECTURE.md"
    if not doc.exists():
        return
    text = doc.read_text(encoding="utf-8")
    begin, end = text.find(DOC_BEGIN), text.find(DOC_END)
    if begin < 0 or end < 0:
        problems.append("docs/ARCHITECTURE.md: no layers table between the markers")
        return
    current = text[begin:end + len(DOC_END)]
    wanted = doc_section(table)
    if current == wanted:
        return
    if write:
        doc.write_text(text[:begin] + wanted + text[end + len(DOC_END):], encoding="utf-8")
        print("docs/ARCHITECTURE.md: layers table rewritten")
    else:
        problems.append("docs/ARCHITECTURE.md: the layers table differs from tools/layers.txt"
                        " (tools/check-layers.py --write-doc)")


def check(root, write_doc=False):
    table = read_table(root / "tools" / "layers.txt")
    src = root / "src"
    problems = []
    for cycle in find_cycles(table):
        problems.append("tools/layers.txt: cycle " + " -> ".join(cycle))
    for folder, rules in table.items():
        for rule in rules:
            if rule != "host" and rule not in table:
                problems.append(f"tools/layers.txt: {folder} names the unknown folder {rule}")
    seen = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"} or not path.is_file():
            continue
        rel = path.relative_to(src)
        own = folder_of(rel.parts, table)
        if own is None:
            top = "/".join(rel.parts[:-1])
            if top and top not in seen:
                seen.add(top)
                problems.append(f"src/{top}: no line in tools/layers.txt")
            continue
        for bracket, inc in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            parts = inc.split("/")
            if bracket == "<" and parts[0].startswith(SYSTEM_PREFIXES):
                if rel.parts[0] not in BACKEND_SIDE:
                    problems.append(f"src/{rel}: app code includes the system header {inc}")
                continue
            if bracket != '"':
                continue
            if "internal" in parts and parts[0] == "host" and own.split("/")[0] != "host" \
                    and rel.parts[0] != "platform":
                problems.append(f"src/{rel}: includes the engine-internal header {inc}")
            target = folder_of(parts, table)
            if target is None or allowed(own, target, table):
                continue
            problems.append(f"src/{rel}: {own} may not include {target} ({inc})")
    check_cmake(root, table, problems)
    check_doc(root, table, problems, write_doc)
    return table, problems


def self_test(root):
    """Plants a wrong include in a copy of src/ and expects the check to find it."""
    import shutil
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        copy = pathlib.Path(tmp)
        for name in ("src", "tools", "docs"):
            shutil.copytree(root / name, copy / name)
        planted = copy / "src" / "music" / "Planted.cpp"
        planted.write_text('#include "games/drop/Drop_Game.h"\n#include <SDL.h>\n')
        _, problems = check(copy)
        wanted = ["music may not include games/drop", "app code includes the system header SDL.h"]
        missing = [w for w in wanted if not any(w in p for p in problems)]
        if missing:
            print("self-test: the check missed: " + "; ".join(missing))
            return 1
    print("self-test: a planted wrong include and an SDL include in src/music are found")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--write-doc", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test(args.root)
    table, problems = check(args.root, args.write_doc)
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"layers: {len(table)} folders as tools/layers.txt says; no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
