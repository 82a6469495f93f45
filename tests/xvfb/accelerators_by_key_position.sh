#!/usr/bin/env bash
# Alt+Н, Alt+С and Alt+В go by the key that bears the letter, whichever group of a two-layout
# keyboard is active (XVFB_LAYOUT=us,ru: the Latin group, where those keys type Y, C and D;
# ru,us: the Russian one; us,ru:,phonetic: N, S and W), and with a Russian layout alone (ru):
# New test after a finished test brings OK back, Help opens the help, Escape and Ctrl with the
# key of W close it, and Exit ends the program.
source "$(dirname "$0")/xvfb_lib.sh"

# The keys as the active group names them. On a phonetic Russian layout the letters sit on the
# Latin keys that sound alike: Н on N, С on S, В on W, and on D the key of В on a standard one,
# Д, which must do nothing ($stray).
case ${XVFB_LAYOUT:-} in
  ru*phonetic*) new_test=Cyrillic_en help=Cyrillic_es exit=Cyrillic_ve close=Cyrillic_ve stray=Cyrillic_de ;;
  ru*) new_test=Cyrillic_en help=Cyrillic_es exit=Cyrillic_ve close=Cyrillic_tse stray= ;;
  *phonetic*) new_test=n help=s exit=w close=w stray=d ;;
  *) new_test=y help=c exit=d close=w stray= ;;
esac

start_program

if [ -n "$stray" ]; then
  press "alt+$stray"
  sleep 0.5
  kill -0 "$APP_PID" 2>/dev/null || fail "alt+$stray, which bears no accelerator here, ended the program"
fi

# A finished test: OK is gone, so Enter does nothing until a new test begins.
finish_test_by_keyboard

# The button clicks a moment after its accelerator, as a pressed button does; Enter with
# nothing chosen then brings the error message, and does nothing before.
press "alt+$new_test"
error=
for _ in $(seq 10); do
  press Return
  error=$(wait_for_window Error 1) && break
done
[ -n "$error" ] || fail "alt+$new_test did not start a new test"
press_in "$error" Escape
wait_until_gone Error || fail "Escape did not dismiss the error message"
xdotool windowfocus --sync "$WINDOW"

press "alt+$help"
viewer=$(wait_for_window 'Аюрведический тест — справка' 5) || fail "alt+$help did not open the help"
press_in "$viewer" Escape
wait_until_gone 'Аюрведический тест — справка' || fail "Escape did not close the help"
xdotool windowfocus --sync "$WINDOW"
# Ctrl and the key that bears W closes it too, with a Russian layout alone as well.
press "alt+$help"
viewer=$(wait_for_window 'Аюрведический тест — справка' 5) || fail "alt+$help did not open the help"
press_in "$viewer" "ctrl+$close"
wait_until_gone 'Аюрведический тест — справка' || fail "ctrl+$close did not close the help"
xdotool windowfocus --sync "$WINDOW"

press "alt+$exit"
wait_for_exit 2 || fail "alt+$exit did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS; it said: $(cat "$WORK/program.log")"
echo "PASS: with the layouts $XVFB_LAYOUT, alt+$new_test started a new test, alt+$help opened" \
  "the help, Escape and ctrl+$close closed it, and alt+$exit ended the program"
