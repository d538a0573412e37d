/*
 * Turns system error numbers into German reasons and builds the DateiFehler values that readers
 * and writers hand back. SystemGrund is the single mapping from an error number to a sentence.
 * DateiFehler::System stores the number together with that sentence, while Eigen stores err 0 and
 * the caller's own reason. Text then joins the path and the reason for display.
 */
#include "fehler.h"

#include <cerrno>
#include <cstring>

#include "sprache.h"

namespace kribbo {

std::string SystemGrund(int err) {
  // Some numbers share one sentence, for instance EBUSY and ETXTBSY or EMFILE and ENFILE, because
  // the player need not tell them apart.
  switch (err) {
    case ENOENT: return Sprachtext("Fehler", "Datei oder Ordner nicht gefunden");
    case EACCES: return Sprachtext("Fehler", "Zugriff verweigert");
    case EPERM: return Sprachtext("Fehler", "Vorgang nicht erlaubt");
    case EROFS: return Sprachtext("Fehler", "Das Dateisystem ist schreibgeschützt");
    case ENOSPC: return Sprachtext("Fehler", "Kein Platz mehr auf dem Datenträger");
    case EDQUOT: return Sprachtext("Fehler", "Speicherkontingent überschritten");
    case EFBIG: return Sprachtext("Fehler", "Die Datei ist zu groß");
    case EISDIR: return Sprachtext("Fehler", "Das ist ein Ordner, keine Datei");
    case ENOTDIR: return Sprachtext("Fehler", "Ein Teil des Pfads ist kein Ordner");
    case ENAMETOOLONG: return Sprachtext("Fehler", "Der Dateiname ist zu lang");
    case EBUSY:
    case ETXTBSY: return Sprachtext("Fehler", "Die Datei wird gerade benutzt");
    case EIO: return Sprachtext("Fehler", "Ein-/Ausgabefehler beim Zugriff auf den Datenträger");
    case ELOOP: return Sprachtext("Fehler", "Zu viele symbolische Verknüpfungen");
    case EMFILE:
    case ENFILE: return Sprachtext("Fehler", "Zu viele offene Dateien");
    case ENXIO:
    case ENODEV: return Sprachtext("Fehler", "Das Gerät gibt es nicht");
    case EEXIST: return Sprachtext("Fehler", "Die Datei gibt es schon");
    case EXDEV: return Sprachtext("Fehler", "Über Dateisystemgrenzen hinweg nicht möglich");
    case ENOMEM: return Sprachtext("Fehler", "Nicht genug Speicher");
    case EINVAL: return Sprachtext("Fehler", "Ungültiges Argument");
    case ENOTEMPTY: return Sprachtext("Fehler", "Der Ordner ist nicht leer");
    // Any other number keeps std::strerror's wording, which does not pass through Sprachtext.
    default: return std::strerror(err);
  }
}

DateiFehler DateiFehler::System(const std::filesystem::path& pfad, Aktion aktion, int err) {
  return DateiFehler{pfad, aktion, err, SystemGrund(err)};
}

DateiFehler DateiFehler::Eigen(const std::filesystem::path& pfad, Aktion aktion, std::string grund) {
  return DateiFehler{pfad, aktion, 0, std::move(grund)};
}

// With a path such as levels/a.txt the text reads "levels/a.txt: Die Datei ist zu groß".
std::string DateiFehler::Text() const { return pfad.empty() ? grund : pfad.string() + ": " + grund; }

}  // namespace kribbo
