#!/bin/sh
# Every box and every dialog of the program is asked through the services layer, which counts the
# boxes open and gives each box its owner: no code under the source folder but
# platform/qtservices.cpp names a message, input or file box (QMessageBox, QInputDialog,
# QFileDialog) or runs a modal loop of its own (exec(), on a dialog or an event loop). The one exec()
# allowed elsewhere is the application's own event loop in main.cpp. Text after // is a comment and
# is not read; a // inside a string or character literal is no comment.
# Argument: the source folder. Names each use it finds as file:line and fails.
set -eu
src=$1
[ -d "$src" ] || { echo "FAIL: no source folder $src" >&2; exit 1; }

found=$(cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' \) ! -path ./platform/qtservices.cpp | sort |
  sed 's|^\./||' | while IFS= read -r file; do
    awk -v file="$file" '
      # The line without its // comment.
      function code(line,   out, i, c, quote) {
        out = ""; quote = ""
        for (i = 1; i <= length(line); i++) {
          c = substr(line, i, 1)
          if (quote != "") {
            if (c == "\\") { out = out c substr(line, i + 1, 1); i++; continue }
            if (c == quote) quote = ""
          } else if (c == "\"" || c == "\047") {
            quote = c
          } else if (c == "/" && substr(line, i + 1, 1) == "/") {
            break
          }
          out = out c
        }
        return out
      }
      {
        text = code($0)
        if (file == "main.cpp") gsub(/QApplication::exec\(\)/, "", text)
        what = ""
        if (text ~ /(^|[^A-Za-z0-9_])exec[ \t]*\(/) what = "exec()"
        else if (match(text, /QMessageBox|QInputDialog|QFileDialog/)) what = substr(text, RSTART, RLENGTH)
        if (what != "") printf "%s:%d: %s outside the services layer (platform/qtservices.cpp): %s\n", file, FNR, what, $0
      }' "$file"
  done)

if [ -n "$found" ]; then
  echo "FAIL: boxes and dialogs must be asked through Services (msgBox, inputBox, openFileNames," >&2
  echo "chooseFolder, execDialog), which count the open boxes and give each its owner:" >&2
  echo "$found" >&2
  exit 1
fi
echo "No box or dialog outside the services layer."
