"""Every translation keeps its source's placeholders: the printf conversions
(%0.1f, %s, %%) of the engine's templates in the same order, since Format
fills them by position, and Qt's %1, %2 in any order. A translation that
dropped or reordered one would fail at run time or show the wrong figure."""
import re
import sys
import xml.etree.ElementTree as ET

PRINTF = re.compile(r"%(?:%|-?\d*(?:\.\d+)?[dxfgs])")
QT_ARG = re.compile(r"%\d+")

status = 0
for path in sys.argv[1:]:
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.findtext("translation") or ""
        if not translation:
            continue
        if PRINTF.findall(source) != PRINTF.findall(translation) or \
                sorted(QT_ARG.findall(source)) != sorted(QT_ARG.findall(translation)):
            print(f"{path}: placeholders differ:\n  {source!r}\n  {translation!r}")
            status = 1
sys.exit(status)
