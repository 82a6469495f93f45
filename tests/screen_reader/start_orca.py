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

try:
    # Orca 48 (Debian 13): one settings manager, kept by its module.
    from orca import settings_manager

    settings = settings_manager.get_manager()
    prefs_dir = settings.get_prefs_dir
except AttributeError:
    # Orca 43 (Debian 12): the manager is handed out by the orca module.
    settings = orca.getSettingsManager()
    prefs_dir = settings.getPrefsDir

settings.activate(sys.argv[2], {})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
