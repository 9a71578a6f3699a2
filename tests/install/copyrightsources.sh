#!/bin/sh
# The Debian copyright file gives every source of a file its licence and its copyright: in each
# Files: paragraph, every source its Comment names (the table below: how the comment names it, its
# licence, a holder of its copyright) has its licence in the paragraph's License: and its holder in
# its Copyright:; and every licence a Files: paragraph names has a paragraph of its own with its
# text. Names each fault and fails.
# Argument: the copyright file.
set -eu
copyright=$1
[ -f "$copyright" ] || { echo "FAIL: no file $copyright" >&2; exit 1; }

faults=$(awk '
  BEGIN {
    RS = ""; FS = "\n"
    # A name in a comment (matched in lower case) | its licence | a holder of its copyright.
    n = split("libpinyin|GPL-3+|Peng Wu;" \
              "opencc|Apache-2.0|BYVoid;" \
              "jieba|Expat|Sun Junyi;" \
              "cc-cedict|CC-BY-SA-4.0|Paul Andrew Denisowski;" \
              "unihan|Unicode-DFS-2016|Unicode, Inc.", rows, ";")
    for (r = 1; r <= n; r++) {
      split(rows[r], cells, "|")
      source[r] = cells[1]; licence[r] = cells[2]; holder[r] = cells[3]
    }
  }
  {
    files = ""; holders = ""; expression = ""; comment = ""; text = 0; field = ""
    for (i = 1; i <= NF; i++) {
      value = $i
      if ($i ~ /^[A-Za-z-]+:/) {
        field = substr($i, 1, index($i, ":") - 1); value = substr($i, index($i, ":") + 1)
        if (field == "License") expression = value
      } else if (field == "License") text = 1
      if (field == "Files") files = files value
      else if (field == "Copyright") holders = holders value
      else if (field == "Comment") comment = comment " " value
    }
    gsub(/^[ \t]+|[ \t]+$/, "", files); gsub(/^[ \t]+|[ \t]+$/, "", expression)
    if (files == "") {
      if (expression != "" && text) explained[expression] = 1
      next
    }
    delete named
    m = split(expression, names, /[ \t]+(and|or)[ \t]+|,[ \t]*/)
    for (k = 1; k <= m; k++) { named[names[k]] = 1; used[names[k]] = files }
    for (r = 1; r <= n; r++) {
      if (index(tolower(comment), source[r]) == 0) continue
      if (!(licence[r] in named)) printf "Files: %s: its comment names %s, its License: lacks %s\n", files, source[r], licence[r]
      if (index(holders, holder[r]) == 0) printf "Files: %s: its comment names %s, its Copyright: lacks %s\n", files, source[r], holder[r]
    }
  }
  END {
    for (l in used)
      if (!(l in explained)) printf "Files: %s: no License: %s paragraph gives its text\n", used[l], l
  }' "$copyright")

if [ -n "$faults" ]; then
  echo "FAIL: $copyright does not give every source its licence and copyright:" >&2
  echo "$faults" >&2
  exit 1
fi
echo "Every source named in $copyright has its licence and copyright."
