/*
 * Runs the level check on the Auftrag's thread. The limits, codes, name and callback are copied
 * into the job, and the solver watches the cancel flag. A finished check comes back as a report
 * text that fertig receives on the owner's thread.
 */
#include "mitte/pruefung.h"

#include "board/sprache.h"
#include "werkzeuge/pruefung.h"

namespace kribbo {

Pruefung::Pruefung(std::unique_ptr<Faden> faden, Grenzen grenzen) : grenzen_(grenzen), auftrag_(std::move(faden)) {}

std::string Pruefung::Name(const std::string& levelName, bool ungesichert) {
  return levelName.empty() || ungesichert ? Sprachtext("Berater", "Die Zeichnung")
                                          : Einsetzen(Sprachtext("Berater", "Level %1"), {levelName});
}

Pruefung::Start Pruefung::Pruefen(const LevelCodes& codes, const std::string& name,
                                  std::function<void(const std::string&)> fertig) {
  const Grenzen gr = grenzen_;
  const bool gestartet =
      auftrag_.Starten([codes, name, gr, fertig = std::move(fertig)](const std::atomic<bool>& abbruch) -> Auftrag::Antwort {
        LoeserGrenzen g;
        g.sekunden = gr.sekunden;
        g.zustaende = gr.zustaende;
        g.abbruch = &abbruch;
        const PruefErgebnis e = LevelPruefen(codes, g);
        // A cancelled solve gives an empty answer. If that job is still current when it comes
        // back, it still clears Laeuft but calls nothing.
        if (e.loesung.ende == LoeserEnde::Abgebrochen) return {};
        return [fertig, text = PruefBericht(e, name, true)] { fertig(text); };
      });
  if (!gestartet)
    return {false, Sprachtext("Berater", "Die Prüfung lässt sich nicht starten: Das System gibt keinen weiteren Ablauf frei.")};
  return {true, Einsetzen(Sprachtext("Berater", "%1 wird geprüft …"), {name})};
}

}  // namespace kribbo
