#!/bin/sh
# Every box and every dialog of the program is asked through the services layer, which counts the
# boxes open and gives each box its owner. No code under the source folder but
# platform/qtservices.cpp
# - names one of Qt's boxes or dialogs that shows itself or is shown by a static call: QMessageBox,
#   QInputDialog, QFileDialog, QColorDialog (getColor), QFontDialog (getFont), QProgressDialog
#   (shows itself once its work takes long), QErrorMessage (showMessage), QWizard, QPrintDialog,
#   QPrintPreviewDialog, QPageSetupDialog;
# - runs a modal loop of its own: exec(), on a dialog or an event loop;
# - opens a dialog window-modally: open() with no arguments on anything (QDialog::open());
# - shows a dialog without a loop: show(), showNormal(), showMaximized(), showFullScreen(), open()
#   or setVisible(true) on a variable, parameter or member declared of a dialog class, or called
#   without an object (or on this) in a dialog class's own member functions, or such a member
#   function of a dialog class taken as a slot (&QDialog::open).
# The dialog classes are QDialog, Qt's dialogs above and every class of the source folder derived
# from one, however deeply. The one exec() allowed elsewhere is the application's own event loop in
# main.cpp. Text after // is a comment and is not read; a // inside a string or character literal
# is no comment. A function's body is taken to run from a definition that starts a line to the
# next line that starts with } (the tree's format).
# Argument: the source folder. Names each use it finds as file:line: what, and fails.
set -eu
src=$1
[ -d "$src" ] || { echo "FAIL: no source folder $src" >&2; exit 1; }

files=$(cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort)
[ -n "$files" ] || { echo "FAIL: no source file under $src" >&2; exit 1; }

# Three passes over every file: the classes and their bases, the names declared of a dialog class,
# then the check (which leaves out qtservices.cpp).
# shellcheck disable=SC2086 # the file names hold no spaces; each is one argument
found=$(cd "$src" && awk '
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
  # The last word of a matched text: the name it declares or calls.
  function lastword(matched) {
    sub("[^A-Za-z0-9_]*$", "", matched); sub("^.*[^A-Za-z0-9_]", "", matched)
    return matched
  }
  function alternatives(set,   out, k) {
    out = ""
    for (k in set) out = out (out == "" ? "" : "|") k
    return "(" out ")"
  }
  function report(what) {
    printf "%s:%d: %s outside the services layer (platform/qtservices.cpp): %s\n", FILENAME, FNR, what, $0
  }
  BEGIN {
    id = "[A-Za-z_][A-Za-z0-9_]*"
    qtboxes = "(QMessageBox|QInputDialog|QFileDialog|QColorDialog|QFontDialog|QProgressDialog|QErrorMessage|" \
              "QWizard|QPrintDialog|QPrintPreviewDialog|QPageSetupDialog)"
    split("QDialog QMessageBox QInputDialog QFileDialog QColorDialog QFontDialog QProgressDialog QErrorMessage " \
          "QWizard QPrintDialog QPrintPreviewDialog QPageSetupDialog", names, " ")
    for (n in names) dialog[names[n]] = 1
    shows = "(show|showNormal|showMaximized|showFullScreen|open)"
    classhead = "^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?(class|struct)[ \t]+"
  }
  FNR == 1 && phase == 2 && dialogs == "" {
    # The classes derived from a dialog class, however deeply.
    do {
      grown = 0
      for (c in bases)
        if (!(c in dialog))
          for (d in dialog)
            if (bases[c] ~ ("(^|[^A-Za-z0-9_])" d "([^A-Za-z0-9_]|$)")) { dialog[c] = 1; grown = 1; break }
    } while (grown)
    dialogs = alternatives(dialog)
  }
  FNR == 1 && phase == 3 && variables == "" {
    variable["\001"] = 1 # a name no code has, so that the expression is never empty
    variables = alternatives(variable)
  }
  FNR == 1 { inside = 0 }
  phase == 1 {
    # A class and the text after its name, which names its bases.
    text = code($0)
    if (match(text, classhead id) && text !~ /;[ \t]*$/) {
      name = lastword(substr(text, RSTART, RLENGTH))
      bases[name] = bases[name] " " substr(text, RSTART + RLENGTH)
    }
    next
  }
  phase == 2 {
    # A name declared of a dialog class (FSortR dialog(...), QDialog& dialog, FDir* chooser,
    # std::unique_ptr<FDir> chooser), or given a new one (auto* dialog = new FDir(...)).
    text = code($0)
    while (match(text, "(^|[^A-Za-z0-9_])" dialogs "([ \t]*[>*&][ \t>*&]*|[ \t]+)" id)) {
      name = lastword(substr(text, RSTART, RLENGTH)); text = substr(text, RSTART + RLENGTH)
      variable[name] = 1
    }
    text = code($0)
    if (match(text, "(^|[^A-Za-z0-9_])" id "[ \t]*=[ \t]*(new[ \t]+|std::make_unique<|std::make_shared<)" dialogs "([^A-Za-z0-9_]|$)")) {
      name = substr(text, RSTART, RLENGTH); sub("[ \t]*=.*$", "", name)
      variable[lastword(name)] = 1
    }
    next
  }
  FILENAME == "platform/qtservices.cpp" { next }
  {
    text = code($0)
    # Whether the line is in a dialog class or in a member function of one: a class or a member
    # function defined at the start of a line, up to the line that closes it there.
    if (text ~ /^}/) inside = 0
    else if (match(text, classhead id) && text !~ /;[ \t]*$/) inside = (lastword(substr(text, RSTART, RLENGTH)) in dialog)
    else if (text ~ /^[A-Za-z_~]/ && match(text, id "[ \t]*::[ \t]*~?" id "[ \t]*\\(")) {
      name = substr(text, RSTART, RLENGTH); sub("[ \t]*::.*$", "", name)
      inside = (name in dialog)
    }
    if (FILENAME == "main.cpp") gsub(/QApplication::exec\(\)/, "", text)
    if (text ~ /(^|[^A-Za-z0-9_])exec[ \t]*\(/) report("exec()")
    else if (match(text, "(^|[^A-Za-z0-9_])" qtboxes "([^A-Za-z0-9_]|$)")) report(lastword(substr(text, RSTART, RLENGTH)))
    else if (text ~ /(\.|->|::)[ \t]*open[ \t]*\([ \t]*\)/) report("open()")
    else if (match(text, "(^|[^A-Za-z0-9_])" variables "[ \t]*(\\.|->)[ \t]*" shows "[ \t]*\\("))
      report(lastword(substr(text, RSTART, RLENGTH)) "() on a dialog")
    else if (text ~ ("(^|[^A-Za-z0-9_])" variables "[ \t]*(\\.|->)[ \t]*setVisible[ \t]*\\([ \t]*true"))
      report("setVisible(true) on a dialog")
    else if (match(text, "&[ \t]*" dialogs "[ \t]*::[ \t]*(exec|" substr(shows, 2) "([^A-Za-z0-9_]|$)"))
      report(lastword(substr(text, RSTART, RLENGTH)) "() of a dialog as a slot")
    else if (inside && match(text, "(^|[^A-Za-z0-9_.>:]|this[ \t]*->[ \t]*|QDialog[ \t]*::[ \t]*)" shows "[ \t]*\\([ \t]*\\)"))
      report(lastword(substr(text, RSTART, RLENGTH)) "() in a dialog")
    else if (inside && text ~ /(^|[^A-Za-z0-9_.>:]|this[ \t]*->[ \t]*|QDialog[ \t]*::[ \t]*)setVisible[ \t]*\([ \t]*true/)
      report("setVisible(true) in a dialog")
  }' phase=1 $files phase=2 $files phase=3 $files)

if [ -n "$found" ]; then
  echo "FAIL: boxes and dialogs must be asked through Services (msgBox, inputBox, openFileNames," >&2
  echo "chooseFolder, execDialog), which count the open boxes and give each its owner:" >&2
  echo "$found" >&2
  exit 1
fi
echo "No box or dialog outside the services layer."
