#!/usr/bin/env python3
"""The contract generator stops on tables that are broken: each case breaks one table in a copy
of the data and expects exit status 1 and the problem named in the message."""
import os, shutil, subprocess, sys, tempfile

GENERATOR, DATA = sys.argv[1], sys.argv[2]


def edit(name, transform):
    def apply(folder):
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8') as f:
            text = f.read()
        with open(path, 'w', encoding='utf-8') as f:
            f.write(transform(text))
    return apply


CASES = [
    ('unknown type', edit('fields.tsv', lambda t: t.replace('@pamcard|responseTO', '@pamcard|responseTX', 1)),
     'unknown type @pamcard|responseTX'),
    ('duplicate field', edit('fields.tsv', lambda t: t + '@pamcard\tfieldTO\tkey\txs:string\t\t9\n'),
     'field key twice in @pamcard|fieldTO'),
    ('declared count', edit('counts.tsv', lambda t: t.replace('parameter-registrations\tICargas\t86', 'parameter-registrations\tICargas\t87')),
     'parameter-registrations of ICargas: 86, declared 87'),
    ('ordinal gap', edit('enumerations.tsv', lambda t: t.replace('\tTipoAmbiente\t2\tHomologacao', '\tTipoAmbiente\t3\tHomologacao')),
     'enumeration TipoAmbiente: ordinal 3 out of order'),
    ('unknown base', edit('types.tsv', lambda t: t.replace('@default|VO', '@default|VX')),
     'unknown base @default|VX'),
]

failures = 0
for name, breaks, message in CASES:
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, 'data')
        shutil.copytree(DATA, data)
        breaks(data)
        run = subprocess.run([sys.executable, GENERATOR, data, os.path.join(tmp, 'out')], capture_output=True, text=True)
        if run.returncode != 1 or message not in run.stderr:
            print('%s: status %d, stderr: %s' % (name, run.returncode, run.stderr.strip()[:400]))
            failures += 1
with tempfile.TemporaryDirectory() as tmp:
    run = subprocess.run([sys.executable, GENERATOR, DATA, tmp], capture_output=True, text=True)
    if run.returncode != 0:
        print('the tables as they stand: status %d, %s' % (run.returncode, run.stderr[:400]))
        failures += 1
sys.exit(1 if failures else 0)
