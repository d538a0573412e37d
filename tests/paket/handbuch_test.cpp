// The manual page, the help text and the release metadata tell the same
// story: every option the program offers is documented, and every file names
// the version the program reports. --help is printed from the program's
// command table (app/main.cpp), so these tests hold the manual to that table.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Ausgabe(const std::string& argumente) {
  std::string text;
  FILE* p = popen((std::string(KRIBBO_PROGRAMM) + " " + argumente + " 2>/dev/null").c_str(), "r");
  if (!p) return text;
  char puffer[4096];
  size_t n;
  while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
  pclose(p);
  return text;
}

std::string Datei(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

// The options in a text: "--name" and single letters such as "-h".
std::set<std::string> Optionen(const std::string& text) {
  std::set<std::string> alle;
  const std::regex lang("--[a-z][a-z-]*"), kurz("(^|[^\\w-])(-[a-z])(?![\\w-])");
  for (std::sregex_iterator i(text.begin(), text.end(), lang), ende; i != ende; ++i) alle.insert(i->str());
  for (std::sregex_iterator i(text.begin(), text.end(), kurz), ende; i != ende; ++i) alle.insert((*i)[2].str());
  return alle;
}

// The OPTIONEN section of the manual page, with roff's escaped minus signs plain.
std::string HandbuchOptionen() {
  const std::string seite = Datei(KRIBBO_QUELLEN "/data/kribbo.6");
  const size_t von = seite.find("\n.SH OPTIONEN");
  const size_t bis = seite.find("\n.SH ", von + 1);
  if (von == std::string::npos) return "";
  return std::regex_replace(seite.substr(von, bis - von), std::regex(R"(\\-)"), "-");
}

TEST(Handbuch, NenntGenauDieOptionenDerHilfe) {
  const std::set<std::string> hilfe = Optionen(Ausgabe("--help"));
  ASSERT_TRUE(hilfe.count("--help") && hilfe.count("--version")) << Ausgabe("--help");
  const std::set<std::string> handbuch = Optionen(HandbuchOptionen());
  for (const auto& o : hilfe) EXPECT_TRUE(handbuch.count(o)) << o << " fehlt im Handbuch (data/kribbo.6, OPTIONEN)";
  for (const auto& o : handbuch) EXPECT_TRUE(hilfe.count(o)) << o << " steht im Handbuch, aber nicht in --help";
}

// Each command of --help (the first option of a line that starts a row of the
// command table) has an entry of its own in the manual, not only a mention.
TEST(Handbuch, JederBefehlHatEinenEintrag) {
  const std::string hilfe = Ausgabe("--help");
  const std::string handbuch = HandbuchOptionen();
  std::set<std::string> eintraege;
  const std::regex kopf(R"(\n\.TP\n[^\n]*?(--?[a-z][a-z-]*))");
  for (std::sregex_iterator i(handbuch.begin(), handbuch.end(), kopf), ende; i != ende; ++i) eintraege.insert((*i)[1]);
  const std::regex befehl("^  (--?[a-z][a-z-]*)", std::regex::multiline);
  int befehle = 0;
  for (std::sregex_iterator i(hilfe.begin(), hilfe.end(), befehl), ende; i != ende; ++i, ++befehle)
    EXPECT_TRUE(eintraege.count((*i)[1])) << (*i)[1] << " hat keinen eigenen Eintrag (.TP) unter OPTIONEN";
  EXPECT_GT(befehle, 10) << hilfe;
}

TEST(Handbuch, MenueeintragStartetNurBekannteOptionen) {
  const std::set<std::string> hilfe = Optionen(Ausgabe("--help"));
  const std::string eintrag = Datei(KRIBBO_QUELLEN "/data/kribbo.desktop");
  const std::regex exec("^Exec=kribbo-start( .*)?$", std::regex::multiline);
  int befehle = 0;
  for (std::sregex_iterator i(eintrag.begin(), eintrag.end(), exec), ende; i != ende; ++i, ++befehle)
    for (const auto& o : Optionen((*i)[1].str())) EXPECT_TRUE(hilfe.count(o)) << i->str();
  EXPECT_EQ(befehle, 5) << "the game, the editor, the settings window and the two Microban sets";
}

TEST(Handbuch, VersionUeberallGleich) {
  std::smatch m;
  const std::string ausgabe = Ausgabe("--version");
  ASSERT_TRUE(std::regex_match(ausgabe, m, std::regex("kribbo ([0-9][0-9.]*)\n"))) << ausgabe;
  const std::string version = m[1];
  const struct {
    std::string pfad;
    std::regex muster;
  } dateien[] = {
      {KRIBBO_QUELLEN "/data/kribbo.6", std::regex(R"x(\.TH KRIBBO 6 "[^"]*" "kribbo ([^"]+)")x")},
      {KRIBBO_QUELLEN "/data/changelog", std::regex(R"x(^kribbo \(([^)]+)\))x")},
      {KRIBBO_METAINFO, std::regex(R"x(<release version="([^"]+)")x")},  // the newest release comes first
  };
  for (const auto& d : dateien) {
    const std::string text = Datei(d.pfad);
    ASSERT_TRUE(std::regex_search(text, m, d.muster)) << d.pfad;
    EXPECT_EQ(m[1].str(), version) << d.pfad;
  }
}

}  // namespace
