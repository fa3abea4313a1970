#!/bin/sh
# Redraws every picture and sound in this folder. Development time only: the
# results are committed, and the build needs none of these tools.
# Debian packages: imagemagick python3-pil python3-numpy gmt gmt-gshhg-low gmt-dcw ghostscript fonts-dejavu-core
set -e
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 "$here/scripts/make_art.py"
/usr/bin/python3 "$here/scripts/make_pixels.py"
/usr/bin/python3 "$here/scripts/make_maps.py"
/usr/bin/python3 "$here/scripts/make_sounds.py"
/usr/bin/python3 "$here/scripts/make_icons.py"
