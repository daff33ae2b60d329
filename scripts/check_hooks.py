#!/usr/bin/env python3
"""Checks that no hook of a lower layer does nothing in every program.

A hook is a member of a services struct declared in a `*_services.h` (a std::function, a
callback or a function pointer). Its default is what the struct's member initialiser or the
defaults function of the `*_services.cpp` beside it (the one returning the struct) assigns.
The check fails on a hook
  - whose default does nothing (no default, an empty body, or a body that only returns a
    constant such as false, 0, -1, an empty text or nullptr),
  - that no source outside tests/ assigns anywhere else (so no program installs it),
  - and whose declaration's comment does not say why nothing is right, by a sentence
    starting "Nothing is right:".

    scripts/check_hooks.py [source root]
"""
import os
import re
import sys

SKIP = ('build', '.git', 'data', 'cmake', 'scripts', 'tests', 'bench', 'fuzz', '.ci')
MARK = 'Nothing is right:'

# A body that only returns a constant.
CONSTANT = re.compile(r'^(return\s*)?(false|true|-?\d+|-?\d+\.\d*|nullptr|\{\}|""|std::string\(\)|'
                      r'std::nullopt|[\w:]+(<[\w:<>, ]*>)?\{\})?\s*;?$')


def strip_comments(text):
    return re.sub(r'//[^\n]*', lambda m: ' ' * len(m.group(0)), text)


def matching(text, i, open_ch, close_ch):
    """Index after the bracket that closes the one at text[i]."""
    depth = 0
    while i < len(text):
        c = text[i]
        if c == open_ch:
            depth += 1
        elif c == close_ch:
            depth -= 1
            if depth == 0:
                return i + 1
        elif c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == '\\' else 1
        i += 1
    return len(text)


def declarations(header):
    """(struct, member, comment, initialiser or None) of every hook of a services header."""
    with open(header, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    code = strip_comments(raw)
    lines = raw.split('\n')
    hooks = []
    for s in re.finditer(r'\bstruct\s+(\w+)\s*\{', code):
        start = s.end() - 1
        end = matching(code, start, '{', '}')
        body_start = start + 1
        i = body_start
        while i < end - 1:
            m = re.compile(r'std::function\s*<|\bTRueckruf\b|\w[\w:<>]*\s*\(\s*\*\s*(\w+)\s*\)').search(code, i, end)
            if not m:
                break
            j = m.end()
            if m.group(0).startswith('std::function'):
                j = matching(code, m.end() - 1, '<', '>')
            if m.group(1):
                name = m.group(1)
                j = matching(code, code.index('(', m.end()), '(', ')')
            else:
                n = re.compile(r'\s*(\w+)\s*').match(code, j)
                if not n:
                    i = j
                    continue
                name = n.group(1)
                j = n.end()
            semi = code.index(';', j)
            rest = code[j:semi].strip()
            init = rest[1:].strip() if rest.startswith('=') else (rest.strip('{}').strip() if rest.startswith('{') else None)
            if init == '':
                init = None
            # The comment lines above the declaration, over the declarations of its group.
            line = code.count('\n', 0, m.start())
            comment = []
            k = line - 1
            while k >= 0 and lines[k].strip():
                t = lines[k].strip()
                if t.startswith('//'):
                    comment.insert(0, t[2:].strip())
                elif comment:
                    break
                k -= 1
            # The declaration's own trailing comment counts too.
            for t in lines[line:code.count('\n', 0, semi) + 1]:
                if '//' in t:
                    comment.append(t.split('//', 1)[1].strip())
            hooks.append((s.group(1), name, ' '.join(comment), init))
            i = semi + 1
    return hooks


def defaults(source, struct):
    """member -> assigned expression, from the functions of source that return the struct."""
    found = {}
    if not os.path.exists(source):
        return found, []
    with open(source, encoding='utf-8', errors='replace') as f:
        code = strip_comments(f.read())
    spans = []
    for m in re.finditer(r'^\s*' + re.escape(struct) + r'\s+\w+\s*\([^)]*\)\s*\{', code, re.M):
        start = m.end() - 1
        end = matching(code, start, '{', '}')
        spans.append((start, end))
        for a in re.finditer(r'\b\w+\.(\w+)\s*=(?!=)', code[start:end]):
            expr_start = start + a.end()
            found[a.group(1)] = expression(code, expr_start)
    return found, spans


def expression(code, i):
    """The text of an assigned expression up to its semicolon, brackets balanced."""
    j = i
    while j < len(code) and code[j] != ';':
        if code[j] in '([{':
            j = matching(code, j, code[j], {'(': ')', '[': ']', '{': '}'}[code[j]])
        else:
            j += 1
    return code[i:j].strip()


def does_nothing(expr):
    if expr is None:
        return True
    e = expr.strip()
    if e in ('nullptr', '{}', 'NULL'):
        return True
    m = re.match(r'^\[[^\]]*\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{(.*)\}$', e, re.S)
    if not m:
        return False
    return bool(CONSTANT.match(m.group(4).strip()))


def sources(root):
    for d, dirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        top = rel.split(os.sep)[0]
        if rel != '.' and (top in SKIP or top.startswith('build')):
            dirs[:] = []
            continue
        for f in files:
            if f.endswith(('.cpp', '.h')):
                yield os.path.join(d, f)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    headers = [p for p in sources(root) if p.endswith('_services.h')]
    texts = {}
    for p in sources(root):
        with open(p, encoding='utf-8', errors='replace') as f:
            texts[p] = strip_comments(f.read())
    faults = []
    count = 0
    for header in sorted(headers):
        source = header[:-2] + '.cpp'
        for struct, name, comment, init in declarations(header):
            count += 1
            found, spans = defaults(source, struct)
            expr = found.get(name, init)
            if not does_nothing(expr) or MARK in comment:
                continue
            pattern = re.compile(r'(\.|->)\s*' + re.escape(name) + r'\s*=(?!=)')
            installed = False
            for path, text in texts.items():
                for m in pattern.finditer(text):
                    if os.path.samefile(path, source) and any(a <= m.start() < b for a, b in spans):
                        continue
                    installed = True
                    break
                if installed:
                    break
            if not installed:
                faults.append('%s: %s::%s does nothing by default and no program installs it'
                              % (os.path.relpath(header, root), struct, name))
    for f in faults:
        print(f)
    if faults:
        print('%d of %d hooks do nothing in every program; install them at start-up, or say why '
              'nothing is right in a comment starting "%s"' % (len(faults), count, MARK))
        return 1
    print('%d hooks: each does something or is installed by a program' % count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
