#!/usr/bin/env python3
"""Fails when a tracked text file still holds the markers a merge conflict leaves behind."""
import os
import re
import subprocess
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
marker = re.compile(r'^(<<<<<<< |>>>>>>> |=======$)')
try:
    files = subprocess.run(['git', '-C', root, 'ls-files', '-z'], check=True, capture_output=True).stdout.split(b'\0')
except (OSError, subprocess.CalledProcessError):
    print('not a git checkout: nothing to check')
    sys.exit(0)
found = []
for name in filter(None, files):
    path = os.path.join(root, name.decode('utf-8', 'replace'))
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except OSError:
        continue
    if b'\0' in data:
        continue
    lines = data.decode('utf-8', 'replace').splitlines()
    opened = [i for i, l in enumerate(lines) if l.startswith('<<<<<<< ')]
    for i in opened:
        if any(l.startswith('>>>>>>> ') for l in lines[i + 1:]):
            found.append(f'{name.decode()}:{i + 1}')
for f in found:
    print('merge conflict left in', f)
sys.exit(1 if found else 0)
