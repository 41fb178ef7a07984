#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx.sh on a small git checkout of its own: --check lists exactly the
# sources without the licence line and fails; a run adds the line in each
# language's comment, below "#!" (and a Python coding line), keeps modes and
# leaves other files alone; a second run changes nothing and --check passes.
# Usage: spdx_script.sh SPDX_SH
set -euo pipefail
spdx=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v git >/dev/null || fail "missing tool git"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/src" "$repo/tools" "$repo/.ci" "$repo/docs"
cd "$repo"
git init -q .

printf '#include "a.h"\nint main() { return 0; }\n' >src/main.cpp
printf '#pragma once\n' >src/a.h
printf 'project(x)\n' >CMakeLists.txt
printf 'set(A 1)\n' >tools/extra.cmake
printf '#!/bin/sh\necho hi\n' >tools/run.sh
printf '#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n"""Doc."""\n' >tools/gen.py
printf 'print(1)\n' >tools/plain.py
printf '#!/usr/bin/env bash\nexit 0\n' >.ci/run
printf '#!/bin/sh' >tools/no_newline.sh
: >src/empty.h
printf '// SPDX-License-Identifier: MIT\nint x;\n' >src/other_licence.cpp
printf '# Notes\n' >docs/notes.md
printf 'plain text\n' >docs/README
printf '#!/usr/bin/perl\n' >tools/tool.pl
printf 'int untracked;\n' >src/untracked.cpp
chmod 755 tools/run.sh tools/gen.py .ci/run
git add -- . ':!src/untracked.cpp'
git -c user.name=test -c user.email=test@example.org commit -qm start

expected=".ci/run
CMakeLists.txt
src/a.h
src/empty.h
src/main.cpp
tools/extra.cmake
tools/gen.py
tools/no_newline.sh
tools/plain.py
tools/run.sh"

status=0
listed=$("$spdx" --check "$repo" 2>/dev/null) || status=$?
[ $status -ne 0 ] || fail "--check passed on sources without the line"
[ "$(sort <<<"$listed")" = "$expected" ] || fail "--check listed:
$listed"
[ -z "$(git status --porcelain --untracked-files=no)" ] || fail "--check changed files"

"$spdx" "$repo" >/dev/null

tag='SPDX-License-Identifier: GPL-3.0-or-later'
want() { # FILE EXPECTED-CONTENT
  [ "$(cat "$1")" = "$2" ] || fail "$1 is now:
$(cat "$1")"
}
want src/main.cpp "// $tag
#include \"a.h\"
int main() { return 0; }"
want src/a.h "// $tag
#pragma once"
want src/empty.h "// $tag"
want CMakeLists.txt "# $tag
project(x)"
want tools/extra.cmake "# $tag
set(A 1)"
want tools/run.sh "#!/bin/sh
# $tag
echo hi"
want tools/gen.py "#!/usr/bin/python3
# -*- coding: utf-8 -*-
# $tag
\"\"\"Doc.\"\"\""
want tools/plain.py "# $tag
print(1)"
want .ci/run "#!/usr/bin/env bash
# $tag
exit 0"
want tools/no_newline.sh "#!/bin/sh
# $tag"
# Not ours to touch: another licence's line, documents, other languages,
# files git does not track.
want src/other_licence.cpp "// SPDX-License-Identifier: MIT
int x;"
want docs/notes.md "# Notes"
want docs/README "plain text"
want tools/tool.pl "#!/usr/bin/perl"
want src/untracked.cpp "int untracked;"
for f in tools/run.sh tools/gen.py .ci/run; do
  [ -x "$f" ] || fail "$f lost its executable bit"
done

before=$(git diff | sha256sum)
"$spdx" "$repo" >/dev/null
[ "$(git diff | sha256sum)" = "$before" ] || fail "a second run changed files"
"$spdx" --check "$repo" || fail "--check fails after a run"
echo ok
