#!/usr/bin/python3
# A network folder that stops answering when told to, for the end-to-end tests: a FUSE file
# system that passes the folder BACKING through to MOUNTPOINT, with a control file /.control in
# its root. with-share beside it mounts it, links it into drive N: as N:\SLOW and runs a test
# under it; the test creates what it needs there, writes "hold" to the control file, drives the
# program into a lookup there, which then waits as on a file server that does not answer, and
# writes "release" to let it go on.
#
# Usage: lanshare.py BACKING MOUNTPOINT
#   runs in the foreground until unmounted, signalled, or the process that started it is gone.
#
# The control file (mode 0666) takes these words, in any case, with white space around them
# (as "echo hold> N:\SLOW\.control" writes); any other word is refused (EINVAL):
#   hold      from then on every lookup (getattr, opendir, readdir, access) of any path but the
#             root and the control file waits without an answer;
#   release   every waiting lookup goes on, and holding ends;
#   readonly  from then on every request that would make, change or remove anything but the
#             control file is refused (EACCES) while the modes still say writable: a share
#             whose permissions let the user read only;
#   writable  that ends;
#   its size  is the number of lookups waiting at that moment. Reading it gives that number as
#             text, as far as the size lets the kernel read: nothing while none waits.
# The Wine server's own requests are never held: it opens files for the Wine programs, and a
# held server would freeze every program of the prefix, where on Windows only the thread that
# asked waits.
import errno
import os
import signal
import stat
import sys
import threading
import time

try:
    import fusepy
except ImportError:
    sys.exit("cannot import fusepy (Debian's package python3-fusepy)")

CONTROL = "/.control"
# The kernel's markers for a time that stays, or becomes the present, as nanoseconds.
UTIME_NOW = (1 << 30) - 1
UTIME_OMIT = (1 << 30) - 2


class Gate:
    """Where the lookups wait while holding is on."""

    def __init__(self):
        self.changed = threading.Condition()
        self.holding = False
        self.releases = 0  # counts the releases, so that every waiter of one goes on
        self.waiting = 0

    def command(self, text):
        with self.changed:
            if text == "hold":
                self.holding = True
            elif text == "release":
                self.holding = False
                self.releases += 1
                self.changed.notify_all()
            else:
                raise fusepy.FuseOSError(errno.EINVAL)

    def wait(self):
        with self.changed:
            if not self.holding:
                return
            release = self.releases
            self.waiting += 1
            self.changed.wait_for(lambda: self.releases != release)
            self.waiting -= 1

    def count(self):
        with self.changed:
            return self.waiting


def from_wine_server():
    """Whether the request comes from a Wine server (wineserver, wineserver64, ...)."""
    pid = fusepy.fuse_get_context()[2]
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().startswith("wineserver")
    except OSError:
        return False


class Share(fusepy.Operations):
    use_ns = True

    def __init__(self, backing):
        self.backing = os.path.realpath(backing)
        self.gate = Gate()
        self.started = time.time_ns()
        self.readonly = False

    def command(self, word):
        if word in ("readonly", "writable"):
            self.readonly = word == "readonly"
        else:
            self.gate.command(word)

    def change(self, path):
        """Refuses a change of anything but the control file while the share is read-only."""
        if self.readonly and path != CONTROL:
            raise fusepy.FuseOSError(errno.EACCES)

    def real(self, path):
        return self.backing + path

    def lookup(self, path):
        """Waits here while holding, unless the request may always pass."""
        if path not in ("/", CONTROL) and not from_wine_server():
            self.gate.wait()

    # Lookups: held while holding.

    def getattr(self, path, fh=None):
        self.lookup(path)
        if path == CONTROL:
            return dict(st_mode=stat.S_IFREG | 0o666, st_nlink=1, st_size=self.gate.count(),
                        st_atime=self.started, st_mtime=self.started, st_ctime=self.started)
        st = os.lstat(self.real(path))
        attrs = {key: getattr(st, key) for key in ("st_mode", "st_nlink", "st_uid", "st_gid",
                                                   "st_size")}
        attrs.update(st_atime=st.st_atime_ns, st_mtime=st.st_mtime_ns, st_ctime=st.st_ctime_ns)
        return attrs

    def access(self, path, amode):
        self.lookup(path)
        if path != CONTROL and not os.access(self.real(path), amode):
            raise fusepy.FuseOSError(errno.EACCES)

    def opendir(self, path):
        self.lookup(path)
        return 0

    def readdir(self, path, fh):
        self.lookup(path)
        names = [".", ".."] + os.listdir(self.real(path))
        if path == "/":
            names.append(CONTROL[1:])
        return names

    # Files: the control file takes its commands and tells its count; the others pass through.

    def open(self, path, flags):
        if path == CONTROL:
            return 0
        if flags & (os.O_WRONLY | os.O_RDWR | os.O_TRUNC | os.O_APPEND):
            self.change(path)
        return os.open(self.real(path), flags)

    def read(self, path, size, offset, fh):
        if path == CONTROL:
            return str(self.gate.count()).encode()[offset:offset + size]
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        if path == CONTROL:
            # A command may come in pieces, with its line end in a write of its own.
            for word in data.decode(errors="replace").lower().split():
                self.command(word)
            return len(data)
        self.change(path)
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        self.change(path)
        if path != CONTROL:
            os.truncate(fh if fh is not None else self.real(path), length)

    def chmod(self, path, mode):
        self.change(path)
        if path != CONTROL:
            os.chmod(self.real(path), mode)

    def utimens(self, path, times=None):
        if path == CONTROL:
            return
        if times is not None:
            st = os.lstat(self.real(path))
            now = time.time_ns()
            times = tuple(now if t == UTIME_NOW else old if t == UTIME_OMIT else t
                          for t, old in zip(times, (st.st_atime_ns, st.st_mtime_ns)))
        os.utime(self.real(path), ns=times)

    def release(self, path, fh):
        if path != CONTROL:
            os.close(fh)

    def fsync(self, path, datasync, fh):
        if path != CONTROL:
            (os.fdatasync if datasync else os.fsync)(fh)

    # Names: passed through; the control file stays where it is.

    def create(self, path, mode, fi=None):
        if path == CONTROL:
            raise fusepy.FuseOSError(errno.EEXIST)
        self.change(path)
        return os.open(self.real(path), os.O_RDWR | os.O_CREAT, mode)

    def unlink(self, path):
        if path == CONTROL:
            raise fusepy.FuseOSError(errno.EPERM)
        self.change(path)
        os.unlink(self.real(path))

    def mkdir(self, path, mode):
        self.change(path)
        os.mkdir(self.real(path), mode)

    def rmdir(self, path):
        self.change(path)
        os.rmdir(self.real(path))

    def rename(self, old, new):
        if CONTROL in (old, new):
            raise fusepy.FuseOSError(errno.EPERM)
        self.change(old)
        os.rename(self.real(old), self.real(new))

    def statfs(self, path):
        st = os.statvfs(self.backing)
        return {key: getattr(st, key) for key in ("f_bsize", "f_frsize", "f_blocks", "f_bfree",
                                                  "f_bavail", "f_files", "f_ffree", "f_favail",
                                                  "f_flag", "f_namemax")}


def end_with_starter(share):
    """Ends the file system once the process that started it is gone, even killed: lets the
    waiting lookups go on, then signals the main thread, whose FUSE loop unmounts and ends.
    """
    # The signals that end the FUSE loop go to the main thread, which runs it.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT, signal.SIGHUP})
    starter = os.getppid()
    while os.getppid() == starter:
        time.sleep(0.5)
    share.gate.command("release")
    os.kill(os.getpid(), signal.SIGTERM)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: lanshare.py BACKING MOUNTPOINT")
    share = Share(sys.argv[1])
    threading.Thread(target=end_with_starter, args=(share,), daemon=True).start()
    # No caching in the kernel: every lookup reaches this program.
    try:
        fusepy.FUSE(share, sys.argv[2], foreground=True, fsname="lanshare", attr_timeout=0,
                    entry_timeout=0, negative_timeout=0)
    except RuntimeError:
        sys.exit(1)  # not mounted; the FUSE library has said why


if __name__ == "__main__":
    main()
