#!/usr/bin/python3
"""A stand-in desktop notification service for the reminder tests: owns
org.freedesktop.Notifications on the session bus and writes each Notify and CloseNotification
call to the file given as its argument, one JSON object a line."""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Listener(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 0

    def write(self, record):
        self.log.write(json.dumps(record) + "\n")
        self.log.flush()

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.next_id += 1
        self.write({"call": "Notify", "id": self.next_id, "app": str(app), "icon": str(icon),
                    "summary": str(summary), "body": str(body),
                    "category": str(hints.get("category", "")),
                    "image": str(hints.get("image-path", ""))})
        return self.next_id

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, nid):
        self.write({"call": "CloseNotification", "id": int(nid)})

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ("listener", "zintra-tests", "1", "1.2")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = open(sys.argv[1], "a")
    Listener(bus, log)
    name = dbus.service.BusName(NAME, bus)  # held: the name goes with the object
    log.write(json.dumps({"call": "ready"}) + "\n")
    log.flush()
    GLib.MainLoop().run()
    del name


if __name__ == "__main__":
    main()
