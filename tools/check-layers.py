#!/usr/bin/env python3
"""Checks the include lines of src/ against the layers:

  (a) no cycle between the engine's domain folders (src/host/<folder>/); the files directly in
      src/host/ stand above every folder and are left out;
  (b) no app folder (every folder of src/ but host, platform and app) includes a backend
      ("platform/...") or SDL;
  (c) no code outside the engine and its backends includes an engine-internal header
      ("host/<folder>/internal/...").

Prints every offending include and exits 1 when there is one."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
ENGINE_SIDE = {"host", "platform"}
NOT_APP = {"host", "platform", "app"}


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def main():
    problems = []
    edges = {}  # folder -> {folder: [(file, include)]}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        rel = path.relative_to(SRC)
        top = rel.parts[0]
        for inc in includes(path):
            if top == "host" and len(rel.parts) > 2 and inc.startswith("host/"):
                parts = inc.split("/")
                src_folder, dst_folder = rel.parts[1], parts[1]
                if len(parts) > 2 and src_folder != dst_folder:
                    edges.setdefault(src_folder, {}).setdefault(dst_folder, []).append(
                        (str(rel), inc))
            if top not in NOT_APP and (inc.startswith("platform/") or inc.startswith("SDL")):
                problems.append(f"{rel}: app code includes the backend header {inc}")
            if top not in ENGINE_SIDE and inc.startswith("host/") and "/internal/" in inc:
                problems.append(f"{rel}: includes the engine-internal header {inc}")

    # Strongly connected components of the folder graph (Tarjan).
    index, low, stack, on_stack, sccs = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            scc = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                scc.append(w)
                if w == v:
                    break
            if len(scc) > 1:
                sccs.append(sorted(scc))

    folders = set(edges) | {w for ws in edges.values() for w in ws}
    for v in sorted(folders):
        if v not in index:
            visit(v)
    for scc in sccs:
        problems.append("include cycle between host folders: " + " <-> ".join(scc))
        for a in scc:
            for b, uses in sorted(edges.get(a, {}).items()):
                if b in scc:
                    for file, inc in uses:
                        problems.append(f"  {a} -> {b}: {file} includes {inc}")

    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"layers: {len(folders)} host folders without cycles; app folders clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
