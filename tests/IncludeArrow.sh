#!/bin/sh
# Fails when a source under FOLDER includes a project header matching PATTERN (an extended
# regular expression on the quoted path) or a Qt header that one of HEADER_FOLDERS holds.
# usage: IncludeArrow.sh FOLDER PATTERN [HEADER_FOLDER...]
folder=$1
pattern=$2
shift 2
[ -d "$folder" ] || { echo "no folder $folder"; exit 1; }
status=0
if grep -rnE "#include *\"($pattern)" "$folder"; then status=1; fi
for headers in "$@"; do
    [ -d "$headers" ] || { echo "no header folder $headers"; exit 1; }
    module=$(basename "$headers")
    if grep -rnE "#include *<$module/" "$folder"; then status=1; fi
    for name in $(grep -rhoE '#include *<Q[A-Za-z0-9_]*>' "$folder" | sed -E 's/.*<(.*)>/\1/' | sort -u); do
        if [ -e "$headers/$name" ]; then
            grep -rnE "#include *<$name>" "$folder"
            status=1
        fi
    done
done
exit $status
