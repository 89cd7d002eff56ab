#!/usr/bin/env python3
"""Compares two folders of PNG screenshots pixel by pixel, or grabs one.

  same_pixels.py BEFORE_FOLDER AFTER_FOLDER   exit 0 when every PNG of BEFORE
                                              has an identical one in AFTER
  same_pixels.py --grab FILE.png              the X screen ($DISPLAY) once it
                                              has stopped changing, without
                                              the text caret
"""
import os
import sys
import time

from PIL import Image, ImageChops, ImageGrab


def grab(path):
    display = os.environ.get("DISPLAY", ":0")
    last = None
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        image = ImageGrab.grab(xdisplay=display)
        if last is not None and ImageChops.difference(image, last).getbbox() is None:
            break
        last = image
        time.sleep(0.2)
    # A text caret blinks: over more than one blink, the lighter of each
    # pixel is the screen without it.
    for _ in range(6):
        time.sleep(0.2)
        image = ImageChops.lighter(image, ImageGrab.grab(xdisplay=display))
    image.save(path)


def compare(before, after):
    same = True
    for name in sorted(os.listdir(before)):
        if not name.endswith(".png"):
            continue
        a = Image.open(os.path.join(before, name)).convert("RGB")
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print(f"{name}: missing")
            same = False
            continue
        b = Image.open(other).convert("RGB")
        box = ImageChops.difference(a, b).getbbox() if a.size == b.size else "size"
        print(f"{name}: {'identical' if box is None else 'differs ' + str(box)}")
        same = same and box is None
    return same


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--grab":
        grab(sys.argv[2])
    elif len(sys.argv) == 3:
        sys.exit(0 if compare(sys.argv[1], sys.argv[2]) else 1)
    else:
        sys.exit(__doc__)
