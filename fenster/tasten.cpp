/*
 * Looks up key presses in the tables of tasten.h and names the help's areas in the current
 * language. TasteDeuten walks the areas in a fixed order, skips the success panel and keypad while
 * closed, and returns the command of the first row with a matching combination.
 */
#include "fenster/tasten.h"

namespace kribbo {

QString BereichName(Bereich b) {
  switch (b) {
    case Bereich::Spiel: return QCoreApplication::translate("kribbo::Tasten", "Spiel");
    case Bereich::Erfolgsmeldung: return QCoreApplication::translate("kribbo::Tasten", "Erfolgsmeldung");
    case Bereich::Tastenfeld: return QCoreApplication::translate("kribbo::Tasten", "Tastenfeld");
    case Bereich::Fenster: return QCoreApplication::translate("kribbo::Tasten", "Fenster");
  }
  return {};
}

std::optional<TastenBefehl> TasteDeuten(int key, int gehalten, const TastenLage& lage) {
  // Order decides shared keys: Escape is in the success panel, the keypad and the window, so the
  // first open area takes it.
  const Bereich reihenfolge[] = {Bereich::Erfolgsmeldung, Bereich::Tastenfeld, Bereich::Fenster, Bereich::Spiel};
  for (Bereich b : reihenfolge) {
    if ((b == Bereich::Erfolgsmeldung && !lage.erfolgsmeldung) || (b == Bereich::Tastenfeld && !lage.tastenfeld))
      continue;
    for (const TastenZeile& z : kTasten) {
      // Escape leaves full screen only while it is on; otherwise that row is passed by.
      if (z.bereich != b || (z.befehl == TastenBefehl::VollbildAus && !lage.vollbild)) continue;
      for (const Kombi& k : z.kombis)
        if (k.taste != 0 && k.Passt(key, gehalten)) return z.befehl;
    }
  }
  return std::nullopt;
}

std::optional<VorfuehrBefehl> VorfuehrTasteDeuten(int key, int gehalten) {
  for (const VorfuehrZeile& z : kVorfuehrTasten)
    for (const Kombi& k : z.kombis)
      if (k.taste != 0 && k.Passt(key, gehalten)) return z.befehl;
  return std::nullopt;
}

}  // namespace kribbo
