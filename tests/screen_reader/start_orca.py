#!/usr/bin/python3
# Starts the Orca screen reader with its debug log written a line at a time, so that whatever it
# has spoken is on disk at once, and with its settings kept in a folder of the test's own.
# Usage: start_orca.py LOG SETTINGS_DIR
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca

settings = orca.getSettingsManager()
settings.activate(sys.argv[2], {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
