#include "fehler.h"

#include <cerrno>
#include <cstring>

namespace kribbo {

std::string SystemGrund(int err) {
  switch (err) {
    case ENOENT: return "Datei oder Ordner nicht gefunden";
    case EACCES: return "Zugriff verweigert";
    case EPERM: return "Vorgang nicht erlaubt";
    case EROFS: return "Das Dateisystem ist schreibgeschützt";
    case ENOSPC: return "Kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "Speicherkontingent überschritten";
    case EFBIG: return "Die Datei ist zu groß";
    case EISDIR: return "Das ist ein Ordner, keine Datei";
    case ENOTDIR: return "Ein Teil des Pfads ist kein Ordner";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case EBUSY:
    case ETXTBSY: return "Die Datei wird gerade benutzt";
    case EIO: return "Ein-/Ausgabefehler beim Zugriff auf den Datenträger";
    case ELOOP: return "Zu viele symbolische Verknüpfungen";
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien";
    case ENXIO:
    case ENODEV: return "Das Gerät gibt es nicht";
    case EEXIST: return "Die Datei gibt es schon";
    case EXDEV: return "Über Dateisystemgrenzen hinweg nicht möglich";
    case ENOMEM: return "Nicht genug Speicher";
    case EINVAL: return "Ungültiges Argument";
    case ENOTEMPTY: return "Der Ordner ist nicht leer";
    default: return std::strerror(err);
  }
}

DateiFehler DateiFehler::System(const std::filesystem::path& pfad, Aktion aktion, int err) {
  return DateiFehler{pfad, aktion, err, SystemGrund(err)};
}

DateiFehler DateiFehler::Eigen(const std::filesystem::path& pfad, Aktion aktion, std::string grund) {
  return DateiFehler{pfad, aktion, 0, std::move(grund)};
}

std::string DateiFehler::Text() const { return pfad.empty() ? grund : pfad.string() + ": " + grund; }

}  // namespace kribbo
