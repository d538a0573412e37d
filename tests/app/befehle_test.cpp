// The command table on a small table of its own: which row runs with which
// values, what a wrong call says, and how --help is laid out.
#include "app/befehle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kribbo {
namespace {

std::string gLauf;  // what ran: "[name values option=value]" for each function called

int Merken(const Aufruf& a) {
  gLauf += "[";
  for (size_t i = 0; i < a.a.size(); ++i) gLauf += (i ? " " : "") + a.a[i];
  for (const auto& [name, wert] : a.optionen) gLauf += " " + name + "=" + wert;
  gLauf += "]";
  return 0;
}

const std::vector<Befehl> kTabelle = {
    {.name = "", .hilfe = {"ohne alles"}, .tun = Merken},
    {.name = "--vorn",
     .stelle = Stelle::Vorne,
     .werte = {{"X"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"vorne"},
     .tun = Merken},
    {.name = "--gross",
     .stelle = Stelle::Ueberall,
     .werte = {{"N", Art::Ganzzahl, 1, 10}},
     .falsch = Falsch::Text,
     .falschText = "--gross braucht 1 bis 10",
     .hilfe = {"überall"},
     .tun = Merken},
    {.name = "--bild",
     .werte = {{"DATEI"}},
     .optionen = {{"--nr", {"N", Art::Ganzzahl, 1, 99}}, {"--leise"}},
     .falsch = Falsch::Aufruf,
     .falschText = " (mehr)",
     .hilfe = {"ein Bild", "zweite Zeile"},
     .tun = Merken},
    {.name = "--rechnen",
     .werte = {{"DATEI"}},
     .optionen = {{"--schnell", {}, nullptr, true},
                  {"--zeit", {"S", Art::Kommazahl, 0.5, 10}, "GRENZEN", true, "--zeit braucht 0.5 bis 10"},
                  {"--platz", {"MB", Art::Kommazahl, 1, 2}, "GRENZEN", true, "--platz braucht 1 bis 2"}},
     .hilfe = {"rechnet"},
     .spalte = 44,
     .tun = Merken},
    {.name = "--menge",
     .werte = {{"ORDNER"}},
     .optionen = {{"--anzahl", {"N", Art::Ganzzahl, 1, 9}, nullptr, false, "--menge braucht --anzahl 1 bis 9", true},
                  {"--art", {"A"}}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"muss zählen"},
     .tun = Merken},
    {.name = "--still", .hilfe = {"nichts"}, .tun = Merken},
    {.name = "--hilfe", .kurz = "-h", .restEgal = true, .hilfe = {"Hilfe"}, .tun = Merken},
};

struct Fall {
  std::vector<std::string> argumente;
  int code;
  std::string lauf;    // what ran
  std::string meldung; // the last line on standard error ("" for none)
};

TEST(Befehle, LiestPrueftUndFuehrtAus) {
  const Fall faelle[] = {
      {{}, 0, "[]", ""},
      {{"--still"}, 0, "[--still]", ""},
      {{""}, 2, "", "kribbo: unbekannter Aufruf: "},  // an empty argument is not the call without one
      {{"--nix"}, 2, "", "kribbo: unbekannter Aufruf: --nix"},
      {{"--still", "x"}, 2, "", "kribbo: unbekannter Aufruf: --still"},
      {{"-h", "x", "y"}, 0, "[-h]", ""},
      {{"--hilfe", "x", "--gross"}, 2, "", "kribbo: --gross braucht 1 bis 10"},  // taken out before any command
      // before the command only at the very start, once
      {{"--vorn", "A", "--bild", "f"}, 0, "[--vorn A][--bild f]", ""},
      {{"--vorn", "A"}, 0, "[--vorn A][]", ""},
      {{"--vorn"}, 2, "", "kribbo: Aufruf: kribbo --vorn X [OPTION]"},
      {{"--vorn", "A", "--vorn", "B"}, 2, "[--vorn A]", "kribbo: unbekannter Aufruf: --vorn"},
      {{"--bild", "f", "--vorn", "A"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--vorn", "A", "--gross", "0"}, 2, "[--vorn A]", "kribbo: --gross braucht 1 bis 10"},
      {{"--gross", "0", "--vorn", "A"}, 2, "", "kribbo: --gross braucht 1 bis 10"},
      // anywhere, the first one only
      {{"--bild", "f", "--gross", "3", "--nr", "5"}, 0, "[--gross 3][--bild f --nr=5]", ""},
      {{"--gross", "3", "--gross", "4", "--still"}, 2, "[--gross 3]", "kribbo: unbekannter Aufruf: --gross"},
      {{"--bild", "--gross", "3"}, 2, "[--gross 3]", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      // values by position, options after them; a command that says its usage says it for everything wrong
      {{"--bild", "--nr", "5"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "f", "--nr"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "f", "--nr", "100"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "f", "--nr", "5x"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "f", "--leise", "--leise"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "f", "g"}, 2, "", "kribbo: Aufruf: kribbo --bild DATEI [--nr N] [--leise] (mehr)"},
      {{"--bild", "-", "--leise", "--nr", "99"}, 0, "[--bild - --leise= --nr=99]", ""},
      // a command that does not: its options' own messages, or the argument it does not know
      {{"--rechnen"}, 2, "", "kribbo: unbekannter Aufruf: --rechnen"},
      {{"--rechnen", "f", "--schnell", "--zeit", "1", "--schnell", "--zeit", "2.5"}, 0,
       "[--rechnen f --schnell= --zeit=2.5]", ""},
      {{"--rechnen", "f", "--zeit"}, 2, "", "kribbo: --zeit braucht 0.5 bis 10"},
      {{"--rechnen", "f", "--zeit", "inf"}, 2, "", "kribbo: --zeit braucht 0.5 bis 10"},
      {{"--rechnen", "f", "--zeit", "1e1"}, 2, "", "kribbo: --zeit braucht 0.5 bis 10"},
      {{"--rechnen", "f", "--zeit", "0.4"}, 2, "", "kribbo: --zeit braucht 0.5 bis 10"},
      {{"--rechnen", "f", "--platz", "x", "--zeit", "y"}, 2, "", "kribbo: --platz braucht 1 bis 2"},
      {{"--rechnen", "f", "--laut"}, 2, "", "kribbo: unbekanntes Argument: --laut"},
      {{"--rechnen", "f", "g"}, 2, "", "kribbo: unbekanntes Argument: g"},
      // an option that must be there: anywhere among the options, and its own message when missing or wrong
      {{"--menge", "o", "--art", "x", "--anzahl", "3"}, 0, "[--menge o --anzahl=3 --art=x]", ""},
      {{"--menge", "o", "--art", "x"}, 2, "", "kribbo: --menge braucht --anzahl 1 bis 9"},
      {{"--menge", "o", "--anzahl", "0"}, 2, "", "kribbo: --menge braucht --anzahl 1 bis 9"},
      {{"--menge", "--anzahl", "3"}, 2, "", "kribbo: Aufruf: kribbo --menge ORDNER --anzahl N [--art A]"},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> texte{"kribbo"};
    texte.insert(texte.end(), f.argumente.begin(), f.argumente.end());
    std::vector<char*> argv;
    for (auto& t : texte) argv.push_back(t.data());
    std::string aufruf;
    for (const auto& a : f.argumente) aufruf += "'" + a + "' ";
    gLauf.clear();
    testing::internal::CaptureStderr();
    const int code = Ausfuehren(kTabelle, static_cast<int>(argv.size()), argv.data());
    std::string fehler = testing::internal::GetCapturedStderr();
    if (!fehler.empty() && fehler.back() == '\n') fehler.pop_back();
    const std::string letzte = fehler.substr(fehler.rfind('\n') == std::string::npos ? 0 : fehler.rfind('\n') + 1);
    EXPECT_EQ(code, f.code) << aufruf;
    EXPECT_EQ(gLauf, f.lauf) << aufruf;
    EXPECT_EQ(letzte, f.meldung) << aufruf;
    // an unknown call shows the help first
    EXPECT_EQ(fehler.rfind("Aufruf: kribbo [OPTION]\n", 0) == 0, f.meldung.find("unbekannter Aufruf") != std::string::npos)
        << aufruf;
  }
}

TEST(Befehle, HilfeAusDerTabelle) {
  char* text = nullptr;
  size_t laenge = 0;
  std::FILE* f = open_memstream(&text, &laenge);
  ASSERT_TRUE(f);
  HilfeDrucken(kTabelle, f);
  std::fclose(f);
  const std::string hilfe(text, laenge);
  std::free(text);
  EXPECT_EQ(hilfe,
            "Aufruf: kribbo [OPTION]\n"
            "  (ohne Option)                 ohne alles\n"
            "  --vorn X [OPTION]             vorne\n"
            "  --gross N                     überall\n"
            "  --bild DATEI [--nr N] [--leise]   ein Bild\n"
            "        zweite Zeile\n"
            "  --rechnen DATEI [--schnell] [GRENZEN]     rechnet\n"
            "  --menge ORDNER --anzahl N [--art A]   muss zählen\n"
            "  --still                       nichts\n"
            "  -h, --hilfe                   Hilfe\n"
            "Im Spiel zeigt F1 alle Tasten.\n");
}

// The range messages are made from the values' limits: a limit reads as the
// player types it, never in exponent form or with trailing zeros.
TEST(Befehle, GrenzenWieGetippt) {
  const struct {
    double wert;
    const char* text;
  } faelle[] = {{1, "1"}, {0.001, "0.001"}, {0.5, "0.5"}, {86400, "86400"}, {1 << 24, "16777216"}, {32767, "32767"}};
  for (const auto& f : faelle) EXPECT_EQ(Grenze(f.wert), f.text) << f.wert;
  EXPECT_EQ(GanzzahlBereich({"N", Art::Ganzzahl, 1, 999}), "eine ganze Zahl von 1 bis 999");
}

}  // namespace
}  // namespace kribbo
