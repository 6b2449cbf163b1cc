#pragma once
// The system clipboard, as far as the controls use it.
#include <QImage>

namespace tarvex {

// Replaces the clipboard's contents with the picture.
void CopyImageToClipboard(const QImage& image);

}  // namespace tarvex
