#!/usr/bin/env python3
"""The layer check fails on each kind of fault it names, and passes a tree that follows the map.

    check_layers_test.py <scripts/check_layers.py>
"""
import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]

BASE = {
    'common/numbers.h': '',
    'model/record.h': '#include "common/numbers.h"\n',
    'model/record.cpp': '#include "model/record.h"\n',
}

# name, extra files of the tree, expected exit code, text the report must hold
CASES = [
    ('a tree following the map', {}, 0, 'files follow the layer map'),
    ('an include up a layer', {'common/up.cpp': '#include "model/record.h"\n'},
     1, 'common/up.cpp: includes model/record.h: common (ofenix) may not use model'),
    ('an include into another program',
     {'pricetool/main/form.h': '', 'setup/core/run.cpp': '#include "pricetool/main/form.h"\n'},
     1, 'setup/core (montano) may not use pricetool/main (tarifo)'),
    ('headers in a circle',
     {'model/a.h': '#include "model/b.h"\n', 'model/b.h': '#include "model/a.h"\n'},
     1, 'headers include each other in a circle: model/a.h model/b.h'),
    ('modules in a circle inside a one-way folder',
     {'output/graphic/form.h': '', 'output/graphic/form.cpp': '#include "output/graphic/picture.h"\n',
      'output/graphic/picture.h': '', 'output/graphic/picture.cpp': '#include "output/graphic/form.h"\n'},
     1, 'modules use each other in a circle: output/graphic/form output/graphic/picture'),
    ('modules in a circle inside an ordinary folder',
     {'model/c.h': '', 'model/c.cpp': '#include "model/d.h"\n',
      'model/d.h': '', 'model/d.cpp': '#include "model/c.h"\n'},
     0, 'files follow the layer map'),
    ('a folder without a place in the map', {'gadgets/x.cpp': ''},
     1, 'gadgets/x.cpp: its folder has no place in the layer map'),
    ('tests may include any layer', {'tests/model/t.cpp': '#include "model/record.h"\n'},
     0, 'files follow the layer map'),
]

failed = 0
for name, extra, code, text in CASES:
    with tempfile.TemporaryDirectory() as root:
        for path, body in {**BASE, **extra}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(body)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    if run.returncode != code or text not in run.stdout:
        failed += 1
        print(f'FAILED {name}: exit {run.returncode} (wanted {code}), report:\n{run.stdout}'
              f'wanted in it: {text}')
    else:
        print(f'ok {name}')
sys.exit(1 if failed else 0)
