#!/bin/sh
# ListedSources.sh ROOT FOLDER...: every .cpp below each FOLDER is named in its CMakeLists.txt.
root=$1
shift
status=0
for folder in "$@"; do
    for file in $(cd "$root/$folder" && find . -name '*.cpp' | sed 's|^\./||'); do
        if ! grep -qE "(^|[[:space:]/])$file([[:space:])]|\$)" "$root/$folder/CMakeLists.txt"; then
            echo "$folder/$file is not listed in $folder/CMakeLists.txt"
            status=1
        fi
    done
done
exit $status
