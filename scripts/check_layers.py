#!/usr/bin/env python3
"""Checks the direction of the #include lines of the tree.

Every folder of sources belongs to one program and sits on one level of it; a folder may
include only itself and the folders it is declared to use (and what those use, in turn).
The table below is the map of ARCHITECTURE.md in code: change both together.

It fails
  - on an #include of a folder the including folder may not use (a call up a layer, or into
    another program);
  - on a source folder the table does not know, so a new folder gets its place in the map;
  - on headers that include each other in a circle;
  - on modules (a header with its source) of different folders that use each other in a
    circle, and on any circle of modules inside a folder declared one-way inside.

    scripts/check_layers.py [source root]
"""
import os
import re
import sys

# folder: (program, folders it may use). Uses are transitive.
FOLDERS = {
    # The platform layers, shared by every program.
    'platform/rtl': ('platform', []),
    'platform/win': ('platform', ['platform/rtl']),
    'platform/rtf': ('platform', ['platform/rtl']),
    'platform/vcl': ('platform', ['platform/win', 'platform/rtf']),
    # The print system's part, loaded by vcl on first use: it shares only vcl's interface header.
    'platform/print': ('platform', ['platform/vcl']),
    'platform/db': ('platform', ['platform/rtl']),
    'platform/net': ('platform', ['platform/rtl']),
    'platform/office': ('platform', ['platform/win', 'platform/rtf']),
    # The spreadsheet writer's part, loaded by office on first save: it shares only office's interface header.
    'platform/xlsx': ('platform', ['platform/office']),

    # Ofenix, from its base layer up to the program.
    'common': ('ofenix', ['platform/win']),
    'model': ('ofenix', ['common']),
    'components': ('ofenix', ['model']),
    'calc': ('ofenix', ['components']),
    'ui/data': ('ofenix', ['calc']),
    'ui/framework': ('ofenix', ['ui/data', 'platform/vcl']),
    'ui/pages': ('ofenix', ['ui/framework']),
    'output/engine': ('ofenix', ['ui/framework']),
    'output/details': ('ofenix', ['output/engine']),
    'output/graphic': ('ofenix', ['output/engine']),
    'output/printout': ('ofenix', ['output/engine', 'output/details', 'output/graphic', 'ui/pages']),
    'output/settings': ('ofenix', ['output/printout']),
    'app': ('ofenix', ['ui/data', 'platform/net', 'platform/rtf']),
    'app/shell': ('ofenix', ['app', 'ui/pages', 'output/printout', 'output/settings']),
    'app/main': ('ofenix', ['app/shell']),

    # Tarifo. Its main window, configurators and documents call each other: one level.
    # The run-and-wait thread is Tarifo's, and Montano carries it too.
    'pricetool/run': ('tarifo', ['platform/win']),
    'pricetool/main': ('tarifo', ['pricetool/run', 'pricetool/config', 'pricetool/docs',
                                  'tools/shared', 'tools/zazez/core',
                                  'platform/vcl', 'platform/db', 'platform/office']),
    'pricetool/config': ('tarifo', ['pricetool/main']),
    'pricetool/docs': ('tarifo', ['pricetool/main']),
    'pricetool': ('tarifo', ['pricetool/main']),

    # Montano: the run-and-wait thread of Tarifo, and Ofenix's settings access for the
    # settings it writes for Ofenix.
    'setup/core': ('montano', ['pricetool/run', 'common']),
    'setup/forms': ('montano', ['setup/core', 'platform/vcl', 'platform/office']),
    'setup': ('montano', ['setup/forms']),

    # Fetchora, with Ofenix's settings access.
    'updater': ('fetchora', ['common', 'platform/net']),
    'updater/forms': ('fetchora', ['updater', 'platform/vcl']),
    'updater/program': ('fetchora', ['updater/forms']),

    # The companion tools and the shared tools unit.
    'tools/shared': ('tools', ['platform/win']),
    'tools/zazez/core': ('zazez', ['platform/rtl']),
    'tools/zazez/forms': ('zazez', ['tools/zazez/core', 'platform/vcl', 'platform/win', 'tools/shared']),
    'tools/zazez': ('zazez', ['tools/zazez/forms']),
    'tools/lager/core': ('roriz', ['platform/win', 'platform/db', 'platform/office', 'platform/rtf', 'tools/shared']),
    'tools/lager/forms': ('roriz', ['tools/lager/core', 'platform/vcl', 'tools/shared']),
    'tools/lager': ('roriz', ['tools/lager/forms']),
    'tools/offset/core': ('knickplan', ['platform/rtl', 'tools/shared']),
    'tools/offset/forms': ('knickplan', ['tools/offset/core', 'platform/vcl', 'platform/win', 'tools/shared']),
    'tools/offset': ('knickplan', ['tools/offset/forms']),
    'tools/sizing/core': ('varoauslegung', ['tools/shared', 'platform/win']),
    'tools/sizing/forms': ('varoauslegung', ['tools/sizing/core', 'platform/vcl']),
    'tools/sizing': ('varoauslegung', ['tools/sizing/forms']),
    'tools/calculators/core': ('werkhelfer', ['platform/rtl', 'tools/shared']),
    'tools/calculators/forms': ('werkhelfer', ['tools/calculators/core', 'platform/vcl', 'platform/win']),
    'tools/calculators': ('werkhelfer', ['tools/calculators/forms']),

    # Build-time generators write a program's data files with that program's own code.
    'generators/databuild': ('ofenix', ['common']),
    'generators/searchfiles': ('ofenix', ['common']),
    'generators/starttemplate': ('ofenix', ['ui/data']),
    'generators/bitmaparchive': ('ofenix', ['platform/vcl']),
    'generators/jpegarchive': ('ofenix', ['platform/vcl']),
    'generators/tarifodata': ('tarifo', ['pricetool/main']),
    'generators/tarifolng': ('tarifo', ['pricetool/main']),
    'generators/tarifotexte': ('tarifo', ['platform/rtl']),
    'generators/sizingdata': ('varoauslegung', ['tools/shared', 'common']),
}

# Tests, benches and fuzz targets may reach any folder: they wire the layers the way the program does.
FREE = ('tests', 'bench', 'fuzz')

# Folders whose modules never use each other in a circle.
ONE_WAY_INSIDE = {'output/graphic'}

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.c')
SKIP = ('build', '.git', 'data', 'cmake', 'scripts', '.ci')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def closure(folder):
    seen, todo = set(), [folder]
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        todo.extend(FOLDERS[f][1])
    return seen


def folder_of(path):
    d = os.path.dirname(path)
    while d:
        if d in FOLDERS or d in FREE:
            return d
        d = os.path.dirname(d)
    return None


def sources(root):
    for d, dirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        # Every build folder (build/, build-fuzz/ ...) is skipped, as git ignores them.
        if rel != '.' and (rel.split(os.sep)[0] in SKIP or rel.split(os.sep)[0].startswith('build')):
            dirs[:] = []
            continue
        for f in files:
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, f))


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan, without recursion)."""
    index, low, on, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in graph:
                    continue
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(graph[w])))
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
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                if len(comp) > 1:
                    found.append(sorted(comp))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    root = os.path.abspath(root)
    allowed = {f: closure(f) for f in FOLDERS}
    faults = []
    files = sorted(sources(root))
    includes = {}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        includes[path] = [i for i in INCLUDE.findall(text) if os.path.isfile(os.path.join(root, i))]

    for path in files:
        folder = folder_of(path)
        if folder is None:
            faults.append(f'{path}: its folder has no place in the layer map')
            continue
        if folder in FREE:
            continue
        for inc in includes[path]:
            target = folder_of(inc)
            if target is None or target in FREE:
                faults.append(f'{path}: includes {inc}, which no program folder holds')
            elif target not in allowed[folder]:
                faults.append(f'{path}: includes {inc}: {folder} ({FOLDERS[folder][0]}) '
                              f'may not use {target} ({FOLDERS[target][0]})')

    headers = {p: [i for i in incs if not i.endswith(('.cpp', '.c'))]
               for p, incs in includes.items() if p.endswith(('.h', '.hpp'))}
    for comp in cycles(headers):
        faults.append('headers include each other in a circle: ' + ' '.join(comp))

    modules = {}
    for path, incs in includes.items():
        m = os.path.splitext(path)[0]
        modules.setdefault(m, set()).update(os.path.splitext(i)[0] for i in incs)
    for m in modules:
        modules[m].discard(m)
    for comp in cycles(modules):
        folders = {os.path.dirname(m) for m in comp}
        if len(folders) > 1 or folders & ONE_WAY_INSIDE:
            faults.append('modules use each other in a circle: ' + ' '.join(comp))

    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) against the layer map (ARCHITECTURE.md)')
        return 1
    print(f'{len(files)} files follow the layer map')
    return 0


if __name__ == '__main__':
    sys.exit(main())
