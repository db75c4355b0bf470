#!/usr/bin/env bash
# The rooms build on one another in one direction: a file may include only
# headers of its own room and of the rooms listed before it. Prints every
# include against that order and fails when there is one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# The order is the one rooms.txt lists (its first word a line), which the
# build follows too.
mapfile -t ROOMS < <(awk '/^[^#]/ { print $1 }' rooms.txt)
for room in "${ROOMS[@]}"; do
  [[ -d $room ]] || { echo "rooms.txt names $room/, which is no folder" >&2; exit 1; }
done

rank_of() {  # the rank of the room a path lies in; the longest room name wins
  local path=$1 best=-1 len=0 i
  for i in "${!ROOMS[@]}"; do
    local room=${ROOMS[$i]}
    if [[ $path == "$room"/* && ${#room} -gt $len ]]; then best=$i; len=${#room}; fi
  done
  echo "$best"
}

faults=0
while IFS= read -r file; do
  own=$(rank_of "$file")
  ((own >= 0)) || continue
  while IFS= read -r included; do
    other=$(rank_of "$included")
    if ((other > own)); then
      echo "$file includes $included: ${ROOMS[$other]}/ comes after ${ROOMS[$own]}/"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | grep -v '^tests/\|^bench/')

if ((faults)); then
  echo "$faults include(s) against the room order" >&2
  exit 1
fi
echo "includes follow the room order"
