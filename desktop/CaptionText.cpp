/*
 * Copies a caption while dropping its accelerator marks.
 */
#include "CaptionText.h"

namespace zeb::desktop {

QString WithoutAccelerator(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // A pair is consumed together: "A && &B" becomes "A & B", and a lone "&" at the end
        // disappears.
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                plain += caption[++i];
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

} // namespace zeb::desktop
