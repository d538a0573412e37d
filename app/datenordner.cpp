#include "app/datenordner.h"

#include <cstdlib>
#include <system_error>

namespace kribbo {

namespace fs = std::filesystem;

namespace {

bool Ordner(const fs::path& p) {
  std::error_code f;
  return fs::is_directory(p, f);
}

// Copies every file of von into nach that is missing there or older (cp -R -u).
void Abgleichen(const fs::path& von, const fs::path& nach) {
  std::error_code f;
  fs::create_directories(nach, f);
  for (fs::recursive_directory_iterator it(von, f), ende; !f && it != ende; it.increment(f)) {
    std::error_code g;
    const fs::path ziel = nach / fs::relative(it->path(), von, g);
    if (g) continue;
    if (it->is_directory(g)) {
      fs::create_directories(ziel, g);
      continue;
    }
    if (!it->is_regular_file(g)) continue;
    const auto quellZeit = fs::last_write_time(it->path(), g);
    if (g) continue;
    std::error_code h;
    const bool da = fs::exists(ziel, h);
    if (da && fs::last_write_time(ziel, h) >= quellZeit && !h) continue;
    fs::copy_file(it->path(), ziel, fs::copy_options::overwrite_existing, g);
  }
}

}  // namespace

DatenWahl DatenordnerFinden(const fs::path& arbeitsordner, const std::vector<fs::path>& quellen,
                            const fs::path& benutzerordner, bool editor) {
  if (Ordner(arbeitsordner / "Level") || (editor && Ordner(arbeitsordner / "Kribbo"))) return {arbeitsordner, ""};

  const fs::path* quelle = nullptr;
  for (const fs::path& q : quellen)
    if (Ordner(q / "Level")) {
      quelle = &q;
      break;
    }

  if (!benutzerordner.empty()) {
    std::error_code f;
    if (quelle || editor) {
      for (const char* teil : {"Level", "wav", "Kribbo", "1a"}) fs::create_directories(benutzerordner / teil, f);
    }
    if (quelle) {
      Abgleichen(*quelle / "Level", benutzerordner / "Level");
      if (Ordner(*quelle / "wav")) Abgleichen(*quelle / "wav", benutzerordner / "wav");
    }
    if (Ordner(benutzerordner / "Level") && (editor || quelle || !fs::is_empty(benutzerordner / "Level", f)))
      return {benutzerordner, ""};
  }

  std::string text = "Kribbo hat keine Level gefunden.\n\nGesucht in:\n";
  text += "  " + (fs::absolute(arbeitsordner) / "Level").lexically_normal().string() + "\n";
  if (!benutzerordner.empty()) text += "  " + (benutzerordner / "Level").string() + "\n";
  for (const fs::path& q : quellen) text += "  " + (q / "Level").string() + "\n";
  text += "\nDas Spiel beginnt mit einem leeren Spielfeld.";
  return {arbeitsordner, text};
}

DatenWahl DatenordnerFuerDiesenStart(bool editor) {
  std::vector<fs::path> quellen;
  std::error_code f;
  const fs::path programm = fs::read_symlink("/proc/self/exe", f);
  if (!f) {
    const fs::path ordner = programm.parent_path();
    quellen.push_back((ordner / ".." / "share" / "kribbo").lexically_normal());
#ifdef KRIBBO_SHARE
    if (fs::path(KRIBBO_SHARE) != quellen.back()) quellen.emplace_back(KRIBBO_SHARE);
#endif
    quellen.push_back(ordner);  // the build folder
  }
#ifdef KRIBBO_SHARE
  else {
    quellen.emplace_back(KRIBBO_SHARE);
  }
#endif
  fs::path benutzer;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    benutzer = fs::path(xdg) / "kribbo";
  else if (home && *home)
    benutzer = fs::path(home) / ".local" / "share" / "kribbo";
  return DatenordnerFinden(".", quellen, benutzer, editor);
}

}  // namespace kribbo
