#!/bin/bash
# Corvalle Lyrabel — the translation catalogues are complete and current.
# Usage: catalogues.sh LUPDATE SOURCE_DIR SOURCE...
#   complete: no message unfinished, vanished or obsolete, and none translated
#             as its English text unless translations/names.txt lists it;
#   current:  lupdate run over the sources into a copy of a catalogue changes nothing.
set -u
lupdate=$1
src=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sources=()
for f in "$@"; do sources+=("$src/$f"); done
status=0
for ts in "$src"/translations/corvalle_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$tmp/$name"
    "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$tmp/$name" >/dev/null
    if ! cmp -s "$ts" "$tmp/$name"; then
        echo "FAIL: $name is not current with the sources (cmake --build build --target update_translations):"
        diff "$ts" "$tmp/$name" | head -20
        status=1
    fi
    python3 - "$ts" "$src/translations/names.txt" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
ts, names_file = sys.argv[1], sys.argv[2]
try:
    names = {l.rstrip('\n') for l in open(names_file, encoding='utf-8') if l.strip() and not l.startswith('#')}
except FileNotFoundError:
    names = set()
bad = []
count = words = 0
for m in ET.parse(ts).getroot().iter('message'):
    source = m.findtext('source') or ''
    t = m.find('translation')
    kind = t.get('type') if t is not None else 'missing'
    text = (t.text or '') if t is not None else ''
    count += 1
    words += len(source.split())
    if kind in ('unfinished', 'vanished', 'obsolete', 'missing') or not text.strip():
        bad.append(f'{kind or "empty"}: {source!r}')
    elif text == source and source not in names:
        bad.append(f'left English: {source!r}')
    elif sorted(a for a in ('%1','%2','%3','%4','%5','%6') if a in source) != sorted(a for a in ('%1','%2','%3','%4','%5','%6') if a in text):
        bad.append(f'arguments differ: {source!r} -> {text!r}')
print(f'{ts.rsplit("/", 1)[-1]}: {count} messages, {words} English words')
for b in bad:
    print('FAIL:', b)
sys.exit(1 if bad else 0)
PY
done
exit $status
