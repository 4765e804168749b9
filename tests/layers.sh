#!/usr/bin/env bash
# Corvalle Lyrabel — the house's rooms and the arrows between them: every
# #include of the program's own sources points at a room the including room
# may use, and the music rules and generators use no Qt. Run from the source
# tree (CTest passes it); prints each include that runs the wrong way.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# room: the rooms it may include from (besides itself). "ui" is the generated version header.
declare -A may=(
    [ui/model]=""
    [ui/paint]="ui/model"
    [ui/widgets]="ui/paint ui/model"
    [ui/access]="ui/widgets ui/paint ui/model"
    [ui/window]="ui/access ui/widgets ui/paint ui/model ui"
    [ui/print]="ui/window ui/access ui/widgets ui/paint ui/model ui"
    [diagrams]="ui/model"
    [diagrams/practice]="diagrams"
    [language]="diagrams"
    [meaning]="diagrams ui/window ui/widgets ui/paint ui/model"
    [sound]="language meaning diagrams ui/window ui/widgets ui/paint ui/model"
    [checking]="language meaning diagrams workpages ui/window ui/widgets ui/paint ui/model"
    [practising]="meaning diagrams workpages ui/window ui/widgets ui/paint ui/model"
    [learner]="diagrams ui/print ui/window ui/widgets ui/paint ui/model ui"
    [lessons]="diagrams ui/model"
    [workpages]="lessons diagrams diagrams/practice ui/model"
    [app]="*"
)
# Plain C++: no Qt at all.
qtFree="diagrams diagrams/practice"

wrong=0
while IFS= read -r file; do
    room=$(dirname "$file")
    allowed=${may[$room]-}
    if [ -z "${may[$room]+set}" ]; then
        echo "layers: $file lies in no room this check knows ($room)"; wrong=1; continue
    fi
    while IFS= read -r inc; do
        target=$(dirname "$inc")
        [ "$target" = "$room" ] || [ "$allowed" = "*" ] && continue
        case " $allowed " in *" $target "*) continue ;; esac
        echo "layers: $file includes $inc ($room may not use $target)"; wrong=1
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    if [[ " $qtFree " == *" $room "* ]] && grep -q '^#include <Q' "$file"; then
        echo "layers: $file includes Qt ($room is plain C++)"; wrong=1
    fi
done < <(git ls-files '*.cpp' '*.h' | grep -v '^\(tests\|bench\|tools\)/')
[ "$wrong" = 0 ] && echo "layers: every include runs the right way"
exit "$wrong"
