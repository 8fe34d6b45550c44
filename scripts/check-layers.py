#!/usr/bin/env python3
"""Checks that the project's #include arrows run downward only and make no circle.

Each source file belongs to the library its folder makes (read from the CMakeLists.txt files:
vc_add_library, vc_add_ui_library, a plain add_library over a folder's sources, vc_add_tests).
An include of a project header is refused when
  - the header's library is neither the file's own nor one the file's library links (directly or
    through the libraries it links): the arrow has no link under it;
  - the header's library stands on a higher layer than the file's library (the layers of
    ARCHITECTURE.md, LAYERS below): the arrow runs upward even where a link allows it.
A header that says at its top that it is "Private to <folder>" (the inside of a class kept out of
its public header, so that a change there recompiles that folder alone) may be included only by
the files of that folder and its tests. Test programs may include the header-only helpers of any folder's tests. Within a library, two
files may not depend on each other through their includes (a file, its header and its private
header "<name>Private.h" count as one): a circle is refused unless it is one of the known circles listed in
KNOWN_CIRCLES, which are left to untangle; a new one fails the check.

Usage: check-layers.py [source folder]   (default: the folder above this script)
Exit status 0 when every arrow is in order, 1 otherwise (each fault printed on its own line).
"""

import os
import re
import sys

# The layers from the ground up (ARCHITECTURE.md, "The layers"). A library may include the
# headers of its own layer and the layers below it. Within the registers, each folder's own
# place comes from the links of its CMakeLists.txt (a circle of links is refused by CMake).
LAYERS = [
    ("core", ["vc_core", "vc_core_ui", "vc_testsupport"]),
    ("shell", ["vc_shell"]),
    ("office", ["vc_office", "vc_office_ui"]),
    ("registers: service, verification", ["vc_service", "vc_service_ui", "vc_verification", "vc_verification_ui"]),
    ("registers: dictionaries, institutions, orders",
     ["vc_dictionaries", "vc_dictionaries_ui", "vc_institutions", "vc_institutions_ui", "vc_orders", "vc_orders_ui"]),
    ("registers: staff", ["vc_staff", "vc_staff_ui"]),
    ("registers: vacations, personnel", ["vc_vacations", "vc_vacations_ui", "vc_personnel", "vc_personnel_ui"]),
    ("demo data", ["vc_demo"]),
    ("reports", ["vc_reportoutput", "vc_lists", "vc_lists_ui", "vc_reportengine", "vc_universal", "vc_universal_ui",
                 "vc_reportui"]),
    ("webservices", ["vc_webservices", "vc_webservices_ui"]),
    ("app", ["vc_app", "vc_apptest"]),
]

# Circles of includes between files of one library that are known and left to untangle. Each is
# the sorted list of its files (without the extension). Remove a line once its circle is gone.
KNOWN_CIRCLES = [
]

SKIP_DIRS = {".git", "build", "i18n", "Doc", "Dot", "update", "udf", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
PRIVATE_TO = re.compile(r'^//\s*Private to ([\w/]+)', re.M)
COMMENT = re.compile(r"#.*$", re.M)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def calls(text, name):
    """The argument lists of every call of `name` in a CMake text, as lists of words."""
    out = []
    for m in re.finditer(r"\b" + name + r"\s*\(", text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        out.append(text[m.end():i - 1].split())
    return out


class Project:
    def __init__(self, top):
        self.top = top
        self.libs = []     # (target, folder, kind): kind "data", "ui", "flat" (the folder's own files)
        self.tests = {}    # folder -> (target, [linked libraries])
        self.links = {}    # target -> set of linked project targets
        self.read_cmake()

    def read_cmake(self):
        for root, dirs, files in os.walk(self.top):
            dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")]
            if "CMakeLists.txt" not in files:
                continue
            here = os.path.relpath(root, self.top)
            here = "" if here == "." else here
            text = COMMENT.sub("", read(os.path.join(root, "CMakeLists.txt")))
            for args in calls(text, "vc_add_library"):
                self.libs.append((args[0], args[1], "data"))
            for args in calls(text, "vc_add_ui_library"):
                self.libs.append((args[0] + "_ui", args[1], "ui"))
                self.links.setdefault(args[0] + "_ui", set()).add(args[0])
            for args in calls(text, "add_library"):
                if len(args) > 1 and args[1] == "SHARED" and args[0] not in ("vc_test_activator",):
                    folder = here
                    if args[0] == "vc_testsupport":
                        folder = "core/tests/support"
                    elif args[0] == "vc_apptest":
                        folder = "app/tests/support"
                    self.libs.append((args[0], folder, "flat"))
            for args in calls(text, "vc_add_tests"):
                libs = args[args.index("LIBS") + 1:] if "LIBS" in args else []
                libs = [a for a in libs if a.startswith("vc_")]
                target = args[0].replace("/", "_") + "_tests"
                self.tests[args[0]] = (target, libs)
                self.links.setdefault(target, set()).update(libs + ["vc_testsupport"])
            for args in calls(text, "target_link_libraries"):
                self.links.setdefault(args[0], set()).update(a for a in args[1:] if a.startswith("vc_"))

    def owner(self, path):
        """The target a file of the tree belongs to, or None."""
        for folder, (target, _) in sorted(self.tests.items(), key=lambda t: -len(t[0])):
            if path.startswith(folder + "/tests/"):
                for lib, lfolder, kind in self.libs:
                    if kind == "flat" and os.path.dirname(path) == lfolder:
                        return lib
                return target
        best, best_len = None, -1
        for lib, folder, kind in self.libs:
            if not path.startswith(folder + "/") or len(folder) <= best_len:
                continue
            rest = path[len(folder) + 1:].split("/")[:-1]
            if kind == "flat":
                if rest:
                    continue
            elif "tests" in rest or "app" in rest:
                continue
            elif (kind == "ui") != ("ui" in rest):
                continue
            best, best_len = lib, len(folder)
        return best

    def closure(self, target):
        seen, todo = set(), [target]
        while todo:
            t = todo.pop()
            for u in self.links.get(t, ()):
                if u not in seen:
                    seen.add(u)
                    todo.append(u)
        return seen


def module_of(path):
    """A file, its header and its private header are one module."""
    name = os.path.splitext(path)[0]
    return name[:-len("Private")] if name.endswith("Private") else name


def rank_of(target):
    if target.endswith("_tests"):
        return len(LAYERS)
    for i, (_, libs) in enumerate(LAYERS):
        if target in libs:
            return i
    return None


def circles(graph):
    """The strongly connected parts of more than one node (Tarjan, without recursion)."""
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in list(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph.get(w, ())))))
                    advanced = True
                    break
                if w in on:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                part = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    part.append(w)
                    if w == v:
                        break
                if len(part) > 1:
                    out.append(sorted(part))
    return out


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    project = Project(top)
    faults = []
    sources = []
    for root, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")]
        for f in files:
            if f.endswith((".h", ".cpp")):
                sources.append(os.path.relpath(os.path.join(root, f), top))
    known = set(sources)
    private_to = {}
    for path in sources:
        if path.endswith(".h"):
            m = PRIVATE_TO.search("\n".join(read(os.path.join(top, path)).split("\n")[:4]))
            if m:
                private_to[path] = m.group(1).rstrip("/")
    graph = {}
    for path in sorted(sources):
        target = project.owner(path)
        if target is None:
            continue
        reach = project.closure(target)
        rank = rank_of(target)
        module = module_of(path)
        for header in INCLUDE.findall(read(os.path.join(top, path))):
            if header not in known:
                continue  # generated (moc), or a header beside the file named without its folder
            folder = private_to.get(header)
            if folder and not path.startswith(folder + "/"):
                faults.append(f"{path}: includes {header}, which is private to {folder}")
                continue
            used = project.owner(header)
            if used is None or used == target:
                if used == target and "/tests/" not in path:
                    other = module_of(header)
                    if other != module:
                        graph.setdefault(module, set()).add(other)
                continue
            if used.endswith("_tests") and target.endswith("_tests"):
                continue  # a test helper of another folder's tests, header only
            if used not in reach:
                faults.append(f"{path}: includes {header} of {used}, which {target} does not link")
                continue
            used_rank = rank_of(used)
            if rank is not None and used_rank is not None and used_rank > rank:
                faults.append(f"{path}: includes {header} of {used} ({LAYERS[used_rank][0]}), "
                              f"above {target} ({LAYERS[rank][0]})")
    allowed = {tuple(c) for c in KNOWN_CIRCLES}
    for part in circles(graph):
        if tuple(part) not in allowed:
            faults.append("circle of includes: " + " -> ".join(part))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include arrow(s) out of order")
        return 1
    print(f"{len(sources)} files: every include arrow runs downward, no new circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
