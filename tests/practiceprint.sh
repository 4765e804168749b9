#!/usr/bin/env bash
# Corvalle Lyrabel — printed practice sets: --practice 2 --seed S is 48 pages,
# the same text on every run, other text for another seed, every key filled
# with --answers; a seed chosen by the program is told and kept in the PDF's
# subject; bad --practice and --seed values are usage errors that print nothing.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
# run NAME ARGS...: the program with a data folder of its own.
run() {
    local name=$1; shift
    mkdir -p "$work/data-$name"
    XDG_DATA_HOME="$work/data-$name" XDG_RUNTIME_DIR="$work/data-$name" "$program" --print-worksheets "$@" \
        >"$work/$name.out" 2>"$work/$name.err"
}
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

# The keys tell the sheets apart (notes are drawn, not text): sets are compared with --answers.
for seed in 7 123456789; do
    run "a$seed" --practice 2 --seed "$seed" --answers --pdf "$work/a$seed.pdf" || fail "seed $seed: exit $?"
    [ "$(pages "$work/a$seed.pdf")" = 48 ] && pass "seed $seed: 48 pages" || fail "seed $seed: $(pages "$work/a$seed.pdf") pages"
    pdftotext -layout "$work/a$seed.pdf" "$work/a$seed.txt"
done
run again --practice 2 --seed 7 --answers --pdf "$work/again.pdf"
pdftotext -layout "$work/again.pdf" "$work/again.txt"
cmp -s "$work/a7.txt" "$work/again.txt" && pass "same seed, same text" || fail "same seed, other text"
cmp -s "$work/a7.txt" "$work/a123456789.txt" && fail "another seed, the same text" || pass "another seed, other text"
# The two sets of one run differ from each other.
awk 'BEGIN{RS="\f"} NR<=24 {print > "'"$work"'/set1"} NR>24 && NR<=48 {print > "'"$work"'/set2"}' "$work/a7.txt"
cmp -s "$work/set1" "$work/set2" && fail "the two sets are the same" || pass "the two sets differ"

# Every key filled: a page whose book sheet shows a key as text (more words
# with --answers than without) shows more words with --answers in both sets.
run learners --practice 2 --seed 7 --pdf "$work/learners.pdf"
[ "$(pages "$work/learners.pdf")" = 48 ] && pass "learners' copies: 48 pages" || fail "learners' copies: $(pages "$work/learners.pdf") pages"
pdftotext -layout "$work/learners.pdf" "$work/learners.txt"
run book --pdf "$work/book.pdf"
run bookkeys --answers --pdf "$work/bookkeys.pdf"
pdftotext -layout "$work/book.pdf" "$work/book.txt"
pdftotext -layout "$work/bookkeys.pdf" "$work/bookkeys.txt"
words() { awk 'BEGIN{RS="\f"} {print NR, split($0, w)}' "$1"; }
words "$work/book.txt" >"$work/book.n"
words "$work/bookkeys.txt" >"$work/bookkeys.n"
words "$work/learners.txt" >"$work/learners.n"
words "$work/a7.txt" >"$work/keys.n"
unfilled=$(awk 'FILENAME ~ /book.n$/ {b[$1]=$2; next} FILENAME ~ /bookkeys.n$/ {if ($2 > b[$1]) key[$1]=1; next}
                FILENAME ~ /learners.n$/ {l[$1]=$2; next}
                {p = ($1 - 1) % 24 + 1; if (key[p]) {keys++; if ($2 <= l[$1]) bad++}} END {print bad+0, keys+0}' \
    "$work/book.n" "$work/bookkeys.n" "$work/learners.n" "$work/keys.n")
set -- $unfilled
[ "$1" = 0 ] && [ "$2" -ge 18 ] && pass "answers: all $2 text keys filled" || fail "answers: $1 of $2 keys not filled"

# No seed: one is chosen, told on standard error and kept in the subject; it prints the same again.
run chosen --practice 1 --pdf "$work/chosen.pdf"
told=$(grep -o 'seed [0-9]*' "$work/chosen.err" | head -1 | cut -d' ' -f2)
[ -n "$told" ] && pass "a chosen seed is told ($told)" || fail "no seed told: $(cat "$work/chosen.err")"
pdfinfo "$work/chosen.pdf" | grep -q "^Subject: *Practice sets drawn from seed $told\$" && pass "the subject holds the seed" \
    || fail "subject: $(pdfinfo "$work/chosen.pdf" | grep Subject)"
run retold --practice 1 --seed "$told" --pdf "$work/retold.pdf"
cmp -s <(pdftotext "$work/chosen.pdf" -) <(pdftotext "$work/retold.pdf" -) && pass "the told seed prints the same" \
    || fail "the told seed prints other sheets"

# Usage errors: exit 2, nothing written.
for bad in "--practice 0" "--practice -1" "--practice abc" "--practice 101" "--practice 2.5" \
           "--practice 1 --seed x" "--practice 1 --seed -3" "--practice 1 --seed 9007199254740992" "--seed 5"; do
    rm -f "$work/bad.pdf"
    # shellcheck disable=SC2086
    run bad $bad --pdf "$work/bad.pdf"
    status=$?
    if [ "$status" = 2 ] && [ ! -e "$work/bad.pdf" ] && grep -q "Try" "$work/bad.err"; then pass "$bad: usage error"
    else fail "$bad: exit $status, file $( [ -e "$work/bad.pdf" ] && echo written || echo none)"; fi
done
ls -A "$work" | grep -q '^\.' && fail "a temporary file was left" || pass "no temporary file left"
exit $((failures > 0))
