#!/usr/bin/env python3
"""Keeps two save folders equal as a sync tool does, for two copies of the game that each save to one of them.

    save-sync.py FOLDER_A FOLDER_B SECONDS [--removals]

Every 0.2 s each plain file name that one folder has and the other lacks, or has with an older mtime, is copied
across with its mtime (to a temporary name, then renamed over). The lock, which belongs to one computer, and names
ending in .tmp, which are still being written, are left alone. With --removals a name that both folders had with one
mtime at the last pass, and that one of them no longer has, is removed from the other too. It prints what it did.
"""
import os
import shutil
import sys
import time


def Skipped(name):
    return name == "quorvel.lock" or name.endswith(".tmp") or name.startswith(".sync-")


def Files(folder):
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        try:
            if not Skipped(name) and os.path.isfile(path) and not os.path.islink(path):
                files[name] = os.lstat(path).st_mtime_ns
        except FileNotFoundError:
            pass
    return files


def Main(a, b, seconds, removals):
    counts = {"a to b": 0, "b to a": 0, "removed": 0}
    synced = {}
    end = time.time() + seconds
    while time.time() < end:
        files = {a: Files(a), b: Files(b)}
        if removals:
            for name, mtime in synced.items():
                for gone, other in ((a, b), (b, a)):
                    if name not in files[gone] and files[other].get(name) == mtime:
                        try:
                            os.unlink(os.path.join(other, name))
                            counts["removed"] += 1
                        except FileNotFoundError:
                            pass
                        files[other].pop(name)
        for name in set(files[a]) | set(files[b]):
            for source, target, key in ((a, b, "a to b"), (b, a, "b to a")):
                mtime = files[source].get(name)
                if mtime is not None and mtime > files[target].get(name, -1):
                    temporary = os.path.join(target, ".sync-" + name)
                    try:
                        shutil.copy2(os.path.join(source, name), temporary)
                        os.rename(temporary, os.path.join(target, name))
                        counts[key] += 1
                    except FileNotFoundError:
                        pass
                    break
        if removals:
            files = {a: Files(a), b: Files(b)}
            synced = {name: mtime for name, mtime in files[a].items() if files[b].get(name) == mtime}
        time.sleep(0.2)
    print(", ".join(f"{count} {what}" for what, count in counts.items()))


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] != "--removals"):
        sys.exit(__doc__)
    Main(sys.argv[1], sys.argv[2], float(sys.argv[3]), len(sys.argv) == 5)
