/*
 * Hands a picture to the Qt application clipboard, replacing its contents.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvex {

void CopyImageToClipboard(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

}  // namespace tarvex
