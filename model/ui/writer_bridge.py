#!/usr/bin/python3
"""Drives LibreOffice Writer through UNO for Brismar's report commands.

Started by Brismar with the path of soffice as its only argument. It starts
Writer listening on a pipe of its own and connects to it, then answers one
request per line read from stdin with one line on stdout: "ok", or "error"
followed by a reason.

    open FILE-URL         opens a document, hidden until "visible"
    visible 1|0           shows or hides the windows of the opened documents
    goto WHAT COUNT       moves the selection; WHAT 3 is a line, COUNT its number
    paste                 pastes the clipboard at the selection

End of input ends the bridge; Writer and its documents stay open for the
pupil.
"""
import os
import subprocess
import sys
import threading
import time
import uuid

CONNECT_SECONDS = 60
WHAT_LINE = 3


def answer(ok, reason=""):
    sys.stdout.write("ok\n" if ok else "error %s\n" % " ".join(reason.split()))
    sys.stdout.flush()


class Writer:
    def __init__(self, soffice):
        import uno
        from com.sun.star.connection import NoConnectException

        self.uno = uno
        pipe = "brismar_%d_%s" % (os.getpid(), uuid.uuid4().hex[:12])
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
        # Its own session, so that Writer outlives this bridge and Brismar.
        launcher = subprocess.Popen(
            [soffice, "--accept=pipe,name=%s;urp;" % pipe, "--norestore", "--nologo",
             "--nodefault"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True, close_fds=True)
        # The launcher ends at once when a Writer already runs (it hands the
        # request over) or when Writer ends; reap it whenever that is.
        threading.Thread(target=launcher.wait, daemon=True).start()
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + CONNECT_SECONDS
        while True:
            try:
                self.ctx = resolver.resolve(url)
                break
            except NoConnectException:
                if time.monotonic() > deadline:
                    raise RuntimeError("Writer did not answer")
                time.sleep(0.25)
        self.smgr = self.ctx.ServiceManager
        self.desktop = self.smgr.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)
        self.docs = []

    def prop(self, name, value):
        from com.sun.star.beans import PropertyValue
        p = PropertyValue()
        p.Name = name
        p.Value = value
        return p

    def current(self):
        if not self.docs:
            raise RuntimeError("no document")
        return self.docs[-1]

    def open(self, url):
        if not url.startswith("file:///"):
            raise RuntimeError("not a file URL")
        doc = self.desktop.loadComponentFromURL(
            url, "_blank", 0, (self.prop("Hidden", True),))
        if doc is None:
            raise RuntimeError("cannot open the document")
        self.docs.append(doc)

    def visible(self, on):
        for doc in self.docs:
            frame = doc.getCurrentController().getFrame()
            window = frame.getContainerWindow()
            window.setVisible(on)
            if on:
                frame.activate()
                window.toFront()

    def goto(self, what, count):
        if what != WHAT_LINE or count < 1:
            raise RuntimeError("not available")
        cursor = self.current().getCurrentController().getViewCursor()
        cursor.gotoStart(False)
        if count > 1 and not cursor.goDown(count - 1, False):
            raise RuntimeError("no such line")
        cursor.gotoStartOfLine(False)

    def paste(self):
        frame = self.current().getCurrentController().getFrame()
        helper = self.smgr.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", self.ctx)
        result = helper.executeDispatch(frame, ".uno:Paste", "", 0, ())
        # A dispatch that reports its outcome: FAILURE is 0.
        state = getattr(result, "State", None)
        if state is not None and int(state) == 0:
            raise RuntimeError("paste failed")


def main():
    if len(sys.argv) != 2:
        answer(False, "usage: writer_bridge.py SOFFICE")
        return 2
    try:
        writer = Writer(sys.argv[1])
    except Exception as e:  # no UNO module, no Writer, no answer
        answer(False, str(e) or type(e).__name__)
        return 1
    answer(True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        try:
            cmd, args = words[0], words[1:]
            if cmd == "open" and len(args) == 1:
                writer.open(args[0])
            elif cmd == "visible" and len(args) == 1:
                writer.visible(args[0] == "1")
            elif cmd == "goto" and len(args) == 2:
                writer.goto(int(args[0]), int(args[1]))
            elif cmd == "paste" and not args:
                writer.paste()
            else:
                raise RuntimeError("unknown request")
            answer(True)
        except Exception as e:
            answer(False, str(e) or type(e).__name__)
    return 0


if __name__ == "__main__":
    sys.exit(main())
