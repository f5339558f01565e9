#pragma once
// The standard coroutine types under one name for every compiler we build with: <coroutine>
// where the standard library has it, <experimental/coroutine> where it has only that (the web
// build's libc++ 13, whose clang looks the types up in std::experimental).

#if __has_include(<coroutine>)
#include <coroutine>
namespace host::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace host::coro
#else
#include <experimental/coroutine>
namespace host::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace host::coro
#endif
