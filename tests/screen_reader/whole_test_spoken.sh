#!/usr/bin/env bash
# A whole test as a blind user takes it: the real program on a private X desktop with a window
# manager, the accessibility bus and the Orca screen reader; keys typed as a person would; and
# at each step, what Orca said is checked. Usage: whole_test_spoken.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/../lib/orca_desktop.sh"
orca_desktop_session "$0" "$@"

PROGRAM=$(readlink -f "${1:?usage: $0 PROGRAM}")
orca_desktop_start
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# What the screen reader said, without its echo of the keys typed.
transcript() { spoken_since 1 | grep -v -E "^'([0-9]|return) ?' *$" | sed 's/^/    /'; }

fail() {
  echo "FAIL: $*"
  echo "--- what the screen reader said last:"
  transcript | tail -n 40
  exit 1
}

# The lines Orca spoke, from byte $1 of its log on. The log grows by megabytes over a test, so
# each look reads only what is new.
spoken_since() {
  tail -c +"$1" "$LOG" | grep -a -o "SPEECH OUTPUT: .*" |
    sed -e "s/^SPEECH OUTPUT: //" -e "s/{'established'.*$//"
}
# Where the next expectation may be met: the byte offset of a line in the log, and the number
# of characters of that line already matched. Orca 43 speaks a radio button's state, and a live
# region's role, as utterances of their own; Orca 48 joins each to the text in one utterance. Two
# expectations in a row may therefore be met by one line, in order, or by two.
MARK=1
COLUMN=0
# Starts a new step: what is checked next must be said after this point.
step() {
  MARK=$(($(stat -c %s "$LOG") + 1))
  COLUMN=0
}
# Waits up to $2 seconds (default 10, for a slow or busy machine) for $1 in what was said after
# the last step or the last text expected: expectations in a row must be said in that order.
expect_said() {
  local deadline=$((SECONDS + ${2:-10})) entry offset line before skip
  while ((SECONDS <= deadline)); do
    while IFS= read -r entry; do
      offset=${entry%%:*}
      skip=0
      ((offset > 0)) || skip=$COLUMN
      line=${entry#*:}
      line=${line:skip}
      [[ $line == *"$1"* ]] || continue
      before=${line%%"$1"*}
      MARK=$((MARK + offset))
      COLUMN=$((skip + ${#before} + ${#1}))
      return 0
    done < <(tail -c +"$MARK" "$LOG" | grep -a -b -o "SPEECH OUTPUT: .*")
    sleep 0.1
  done
  fail "the screen reader did not say '$1'"
}
# Waits up to 10 seconds for what is said right after the last text expected, in the rest of
# its utterance or, where that ends there, in the next one, to begin with one of the texts
# given: a state or a role that must belong to that text ("not selected radio button" must not
# pass for "selected radio button"). The echo of a key typed is no part of it: Orca 48 may say it
# after what the key brought about.
expect_next() {
  local deadline=$((SECONDS + 10)) entry offset full line want
  while ((SECONDS <= deadline)); do
    while IFS= read -r entry; do
      offset=${entry%%:*}
      full=${entry#*:}
      if ((offset > 0)); then
        line=${full#"SPEECH OUTPUT: '"}
      else
        line=${full:COLUMN}
      fi
      line=${line#"${line%%[! .]*}"}
      [[ -z $line || $line == "'"* ]] && continue # that utterance ends here
      ((offset > 0)) && [[ $line =~ ^([0-9]|return|escape|tab)\ ?\' ]] && continue
      for want in "$@"; do
        if [[ $line == "$want"* ]]; then
          MARK=$((MARK + offset))
          COLUMN=$((${#full} - ${#line} + ${#want}))
          return 0
        fi
      done
      fail "the screen reader said '${line%%"'"*}' where it should have said '$1'"
    done < <(tail -c +"$MARK" "$LOG" | grep -a -b -o "SPEECH OUTPUT: .*")
    sleep 0.1
  done
  fail "the screen reader did not say '$1'"
}
# A live region's announcement of $1: "notification", then the text.
expect_announced() {
  expect_said "notification"
  expect_said "$1"
}
# Waits up to 10 seconds for one utterance, said after the last step, that holds $1 and then $2:
# two parts of one line, whatever the screen reader makes of the punctuation between them.
expect_said_together() {
  local deadline=$((SECONDS + 10))
  while ((SECONDS <= deadline)); do
    spoken_since "$MARK" | grep -q -F -e "$1" && spoken_since "$MARK" | grep -F -e "$1" |
      grep -q -F -e "$2" && return 0
    sleep 0.1
  done
  fail "the screen reader did not say '$1' and '$2' in one line"
}
# Types keys one at a time, as a person would.
keys() { xdotool key --delay 60 "$@"; }

step
"$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")

# At start: the window's name, then the first statement with its block's heading.
expect_said "Аюрведический тест" 15
expect_said "ТИП ТЕЛА ВАТА. 1. Я довольно высок ростом (или очень низкого роста)." 10

# Enter with nothing chosen: the error message, read as an alert, its text once, then the
# button that has the focus.
step
keys Return
expect_said "Error"
expect_said "Не выбран ответ!"
expect_next "OK"
keys Escape
sleep 0.5

# A digit chooses an option: the group's name, then the option as a phrase.
step
keys 2
expect_said "Выберите подходящий вариант"
expect_said "2 балла: эта характеристика подходит вам лишь отчасти"
expect_next "selected radio button"
# An arrow moves the choice.
step
keys Down
expect_said "3 балла: в целом это вам свойственно, но выражено не так ярко"
expect_next "selected radio button"
# Enter answers, and the next statement is read without another key.
step
keys Return
expect_announced "2. "
# The rating just given is heard again when chosen for the next statement: a new choice.
step
keys 3
expect_said "3 балла: в целом это вам свойственно, но выражено не так ярко"
expect_next "selected radio button"
# Tab reaches the buttons by name.
for button in "Справка" OK "Новый тест" "Выход"; do
  step
  keys Tab
  expect_said "$button"
  expect_next "push button" "button"
done

# The help, read with the keyboard: a line at a time, a heading named as one, a link reached
# by Tab and followed by Enter to its heading, and Escape back to the window, where the focus
# is where it was.
step
keys alt+Cyrillic_es
expect_said "Аюрведический тест — справка"
# The first line, read with the window once the text has the focus: only then do the arrows
# move its caret.
expect_said "Аюрведический тест"
sleep 0.5
step
keys Down
expect_said "О тесте · Как отвечать · Пять оценок"
step
keys Down
expect_announced "заголовок"
expect_said "О тесте"
step
keys Tab
expect_announced "О тесте, ссылка"
step
keys Return
expect_announced "О тесте, заголовок"
step
keys Down
expect_said "Тест помогает увидеть"
# The line heard out before Escape, as a listener does. Pressed while Orca 43 is still busy
# cutting that line short, Escape's release reaches it between the help's deactivation and
# the main window's activation; it then takes the main window as already active and does not
# say its name (seen in its debug log, in 3 runs of 8 without this pause, none of 8 with it).
sleep 1
step
keys Escape
expect_said "Аюрведический тест"
expect_said "Выход"

# Opened again, the help is heard from its title: nothing it announced before it closed is
# said again. Then the ratings, the help's table of what each means, line by line: each line
# holds a rating and its meaning.
step
reopened=$MARK
keys alt+Cyrillic_es
expect_said "Аюрведический тест — справка"
stale=$(spoken_since "$reopened" | sed -n '1,/Аюрведический тест — справка/p' |
  grep -e "ссылка" -e "заголовок" -e "notification" || true)
[ -z "$stale" ] || fail "the help, opened again, first said: $stale"
expect_said "Аюрведический тест"
sleep 0.5
step
keys Tab Tab Tab
expect_announced "Пять оценок, ссылка"
step
keys Return
expect_announced "Пять оценок, заголовок"
for rating in "0 баллов|к вам это описание не относится" "1 балл|объективно в вас что-то такое есть" \
  "2 балла|эта характеристика подходит вам лишь отчасти" \
  "3 балла|в целом это вам свойственно, но выражено не так ярко" "4 балла|практически 100"; do
  step
  keys Down
  expect_said_together "${rating%%|*}" "${rating#*|}"
done
sleep 1
step
keys Escape
expect_said "Аюрведический тест"
expect_said "Выход"

# Answers statement $1 (2 to 192) with the points `points` gives it, as a listening user does: a
# digit, then Enter once the option has been read as selected; the next statement must be read
# before the next answer, where a block begins with the block's heading. Statements go by in
# pairs with the same points (2 and 3 get 1, 4 and 5 get 2, ...), so that every rating is also
# chosen again right after it was the answer, and must be heard again then.
# The options as spoken, by their points.
OPTIONS=("0 баллов: к вам это описание не относится"
  "1 балл: объективно в вас что-то такое есть"
  "2 балла: эта характеристика подходит вам лишь отчасти"
  "3 балла: в целом это вам свойственно, но выражено не так ярко"
  "4 балла: практически стопроцентное попадание")
points() { echo $(($1 / 2 % 5)); }
answer() {
  local next=$(($1 + 1)) points
  points=$(points "$1")
  step
  keys "$points"
  expect_said "${OPTIONS[points]}"
  expect_next "selected radio button"
  keys Return
  case $next in
    65) expect_announced "ТИП ТЕЛА ПИТТА. 1. У меня средний рост." ;;
    129) expect_announced "ТИП ТЕЛА КАПХА. 1. Мой обычный вес значительно превышает норму." ;;
    193) ;;
    *) expect_announced "$(((next - 1) % 64 + 1)). " ;;
  esac
}
for i in $(seq 2 191); do
  answer "$i"
done
answer 192
expect_said "Information" 10
expect_said "Тест окончен."
expect_next "OK"

# Once the end message is dismissed, the totals are read.
# Statement 1 got 3 points (2, then Down), every other statement i got points i.
totals="Общий итог. Вата: 127, Питта: 132, Капха: 125."
step
keys Return
expect_said "$totals" 10

# Later on, each total can be reached again by reviewing the window line by line (Orca's flat
# review: the keypad's 7 and 9 with Num Lock off go to the line before and after).
step
keys KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home
for _ in $(seq 12); do
  keys KP_Page_Up
  sleep 0.2
done
expect_said "ВАТА: 127"
expect_said "ПИТТА: 132"
expect_said "КАПХА: 125"

echo "--- what the screen reader said:"
transcript
echo "PASS: the screen reader read each statement, option, button, message, the totals and the help"
