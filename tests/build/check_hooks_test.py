#!/usr/bin/env python3
"""The hook check fails on a hook that does nothing in every program, and passes one that a
program installs, one whose default does something and one that says why nothing is right.

    check_hooks_test.py <scripts/check_hooks.py>
"""
import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]

HEADER = '''#pragma once
#include <functional>
struct TDienste {
    // Shows the page. Default: nothing.
    std::function<void(int seite)> SeiteZeigen;
%s};
TDienste& Dienste();
'''

SOURCE = '''#include "lower/lower_services.h"
namespace {
TDienste Standard() {
    TDienste s;
    s.SeiteZeigen = [](int) {};
%s    return s;
}
}
'''

INSTALLER = {'upper/start.cpp': 'void P_Installieren() { Dienste().SeiteZeigen = [](int s) { Zeigen(s); }; }\n'}

# name, extra member, its default, extra files, expected exit code, text the report must hold
CASES = [
    ('a hook the program installs', '', '', INSTALLER, 0, '1 hooks: each does something'),
    ('a hook nobody installs', '', '', {}, 1,
     'lower/lower_services.h: TDienste::SeiteZeigen does nothing by default and no program installs it'),
    ('a hook installed only by a test', '', '',
     {'tests/lower/t.cpp': 'void T() { Dienste().SeiteZeigen = [](int) {}; }\n'}, 1,
     'TDienste::SeiteZeigen does nothing'),
    ('a default that only answers false',
     '    // Whether it runs. Default: no.\n    std::function<bool()> Laeuft;\n',
     '    s.Laeuft = [] { return false; };\n', INSTALLER, 1, 'TDienste::Laeuft does nothing'),
    ('a hook left without a default',
     '    // Refreshes the menu.\n    std::function<void()> MenueAktualisieren;\n', '', INSTALLER, 1,
     'TDienste::MenueAktualisieren does nothing'),
    ('a default that does something',
     '    // Ticks. Default: the clock.\n    std::function<int()> Ticks;\n',
     '    s.Ticks = [] { return Uhr(); };\n', INSTALLER, 0, '2 hooks: each does something'),
    ('a default that says why nothing is right',
     '    // Whether it runs. Nothing is right: no program runs it.\n    std::function<bool()> Laeuft;\n',
     '    s.Laeuft = [] { return false; };\n', INSTALLER, 0, '2 hooks: each does something'),
    ('a function pointer nobody sets', '    void (*Melden)(int nr) = nullptr;\n', '', INSTALLER, 1,
     'TDienste::Melden does nothing'),
]

failed = 0
for name, member, default, extra, code, text in CASES:
    with tempfile.TemporaryDirectory() as root:
        files = {'lower/lower_services.h': HEADER % member, 'lower/lower_services.cpp': SOURCE % default}
        for path, body in {**files, **extra}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(body)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    if run.returncode != code or text not in run.stdout:
        failed += 1
        print(f'FAILED {name}: exit {run.returncode} (wanted {code}), report:\n{run.stdout}{run.stderr}'
              f'wanted in it: {text}')
    else:
        print(f'ok {name}')
sys.exit(1 if failed else 0)
