/*
 * Turns a layout value into the name of a report layout or a print routine by scanning constant
 * tables, and keeps the registry in which a routine's name finds the code to run. The lookups
 * share one template that upper-cases the value and returns the first row listing it; the public
 * functions turn that row into names, flags and a language mode. Tables and registry meet only
 * through these strings, so a routine has to be registered before nadjiRutinu is asked for it, and
 * a renamed routine must change in both places. The last two functions ask the preview question
 * and pass a finished report on with the answer.
 */
#include "sales/stampa/StampaRacuna.h"

#include "core/modOpsti.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QHash>
#include <array>
#include <initializer_list>
#include <span>
#include "data/Tekst.h"

namespace zorel::stampaIR {
namespace {

// Layout values and their layouts per command (A, B, C, D, E); "" prints nothing.
struct RedIzgleda {
    // Written in capitals, because the lookup upper-cases only the value it is given; a lower-case
    // entry here would never match.
    std::initializer_list<const char*> vrednosti;
    // Indexed by the numeric value of Komanda, so the order of the cells must follow the enum. For
    // "TIP 5", B is cell 1 and gives rpt_TIP_4_IR, while C is cell 2 and prints nothing.
    std::array<const char*, 5> izgled;
};
// Each value stands in one row only, so the order of the rows is free; a repeated value would be
// answered by its first row.
const RedIzgleda kIzgledi[] = {
    {{"TIP 1"}, {"rptIR_Dorazo", "", "rptIR_Dorazo_Ino", "rptIR_Dorazo", "rptIR_Dorazo_Ino"}},
    {{"TIP 2"}, {"rptIR_Dorazo", "", "rptIR_QZ_Ino", "rptIR_Dorazo", "rptIR_QZ_Ino"}},
    {{"TIP 3"}, {"rpt_IR_Norvo", "", "rpt_IR_Norvo_Ino", "rpt_IR_Norvo", "rpt_IR_Norvo_Ino"}},
    {{"TIP 4"}, {"rpt_TIP_4_IR", "", "rpt_TIP_4_IR_INO", "rpt_TIP_4_IR", "rpt_TIP_4_IR_INO"}},
    {{"TIP 5"}, {"rptIR_PDV_Marvok", "rpt_TIP_4_IR", "", "rptIR_PDV_Marvok", ""}},
    {{"TIP 6"}, {"", "", "", "rptIR_Velmarta", ""}},
    {{"DORAZO"}, {"", "", "", "rptIR_Dorazo", "rptIR_QZ_Ino"}},
    {{"FISKAL"}, {"rpt_TIP_4_IR", "", "", "rptIR_PDV_Fiskal", ""}},
    {{"FARM"}, {"rpt_TIP_Farm_IR", "", "", "", ""}},
    {{"ORBETA"},
     {"rptIR_Dorazo", "rpt_IR_Norvo", "rptIR_Dorazo_Ino", "rptIR_Dorazo", "rptIR_Dorazo_Ino"}},
    {{"KLIV", "TORNAL"},
     {"rptIR_Dorazo", "", "rptIR_Dorazo_Ino", "rptIR_Dorazo", "rptIR_Dorazo_Ino"}},
    {{"QZ", "MORIK", "SELVAR"},
     {"rptIR_Dorazo", "", "rptIR_QZ_Ino", "rptIR_Dorazo", "rptIR_QZ_Ino"}},
    {{"KAMBOR"}, {"rptIR_Dorazo", "", "", "", ""}},
    {{"PLEVA"}, {"rptIR_Dorazo", "", "rptIR_QZ_Ino", "", ""}},
    {{"ZEMBA"}, {"rptIR_Dorazo", "", "", "rptIR_Dorazo", ""}},
    {{"TAMBERA"}, {"rptIR_Dorazo", "", "rpt_IR_Norvo_Ino", "", ""}},
    {{"PALMET"}, {"rptIR_Dorazo", "", "", "rptIR_Dorazo", "rptIR_Palmet_Ino"}},
    {{"BREM"}, {"", "", "", "rptIR_Dorazo", ""}},
    {{"RAMIN"}, {"", "", "rptIR_QZ_Ino", "", "rptIR_QZ_Ino"}},
    {{"NORVO TIM", "BRODAN"}, {"rpt_IR_Norvo", "rpt_IR_Norvo", "", "rpt_IR_Norvo", ""}},
    {{"BRAVEN"},
     {"rpt_IR_Norvo", "rpt_IR_Norvo", "rpt_IR_Norvo_Ino", "rpt_IR_Norvo", "rpt_IR_Norvo_Ino"}},
    {{"BRENVIK"}, {"rpt_TIP_4_IR", "rpt_TIP_4_IR", "rpt_IR_Norvo_Ino", "rpt_TIP_4_IR", ""}},
    {{"DERNA"}, {"rpt_TIP_4_IR", "rpt_TIP_4_IR", "", "rpt_TIP_4_IR", ""}},
    {{"ABREL", "HOLMI"}, {"rpt_TIP_4_IR", "rpt_TIP_4_IR", "", "", ""}},
    {{"MARVOK"}, {"rptIR_PDV_Marvok", "", "", "", ""}},
    {{"FIDRA"}, {"rpt_IR_Fidra", "rpt_IR_Fidra", "", "", ""}},
    {{"KRESIN"}, {"rptIR_KreSin", "rptIR_KreSin", "rptIR_KreSin_Ino", "", "rptIR_KreSin_Ino"}},
    {{"TISEN"}, {"rptIR_PDV_Tisen", "", "", "", ""}},
    {{"SALTENA"}, {"rpt_IR_Saltena", "", "", "rpt_IR_Saltena", ""}},
    {{"KOLMAR"}, {"rpt_IR_Kolmar", "", "rpt_IR_Kolmar_Ino", "rpt_IR_Kolmar", "rpt_IR_Kolmar_Ino"}},
    {{"SEVRA"}, {"rpt_IR_Kolmar", "", "", "rpt_IR_Kolmar", ""}},
    {{"VELMARTA"}, {"", "", "", "rptIR_Velmarta", ""}},
    {{"PELIKA"}, {"", "", "", "rptIR_PDV", "rptIRIno"}},
};

// Layout values, routine, whether the command's flag reaches it.
struct RedRutine {
    std::initializer_list<const char*> vrednosti;
    // For the service-billing tables this is the bare name; the functions that read them put
    // kUsluge in front.
    const char* rutina;
    bool zastavica;
};
// The flag belongs to the row, not to the routine: "TIP 1" runs StampajIR_Tip1 with the command's
// flag, "ORBETA" and "KLIV" run the same routine without it, and so they cannot share a row.
const RedRutine kRacunStampaRacuna[] = {
    {{"FIDRA"}, "StampajIR_Fidra", false},
    {{"TIP 3", "NORVO TIM", "BRAVEN"}, "StampajIR_Tip3", false},
    {{"TIP 4", "FISKAL", "DERNA", "ABREL", "HOLMI", "BRENVIK"}, "StampajIR_Tip4", false},
    {{"TIP 1"}, "StampajIR_Tip1", true},
    {{"ORBETA", "KLIV"}, "StampajIR_Tip1", false},
    {{"FARM"}, "StampajIR_Farm", false},
    {{"TORNAL"}, "StampajIR_Tornal", false},
    {{"TIP 2", "PLEVA", "TAMBERA", "PALMET"}, "StampajIR_Tip2", false},
    {{"ZEMBA"}, "StampajIR_Zemba", false},
    {{"QZ", "SELVAR", "KAMBOR"}, "StampajIR_QZ", false},
    {{"MORIK"}, "StampajIR_Morik", false},
    {{"BRODAN"}, "StampajIR_Brodan", false},
    {{"SALTENA"}, "StampajIR_Saltena", false},
    {{"KRESIN"}, "StampajIR_Kresin", false},
    {{"TIP 5", "MARVOK"}, "StampajIR_Tip5", false},
    {{"SEVRA"}, "StampajIR_Sevra", false},
    {{"KOLMAR"}, "StampajIR_Kolmar", false},
    {{"TISEN"}, "StampajIR_Tisen", false},
};
// The same value can lead to another routine than in the table above: "ORBETA" runs StampajIR_Tip1
// there and StampajIR_Tip3 here. "TIP 3" has no row here, so its single print finds no routine.
const RedRutine kPojedinacno[] = {
    {{"BRODAN"}, "StampajIR_BrodanPojedinacno", false},
    {{"FIDRA"}, "StampajIR_Fidra", false},
    {{"NORVO TIM", "ORBETA", "BRAVEN"}, "StampajIR_Tip3", false},
    {{"DERNA", "TIP 5", "ABREL", "HOLMI", "BRENVIK"}, "StampajIR_Tip4", false},
    {{"KRESIN"}, "StampajIR_Kresin", false},
};

struct RedDeviznog {
    std::initializer_list<const char*> vrednosti;
    const char* rutina;
    // Kept per row because values that share a routine can differ in language: "QZ" and "TIP 2"
    // both run StampajIR_QZIno, the first in the interface language, the second in the chosen one.
    JezikRutine jezik;
};
const RedDeviznog kDevizni[] = {
    {{"KRESIN"}, "StampajIR_KresinIno", JezikRutine::Nema},
    {{"BRAVEN", "BRENVIK", "TAMBERA"}, "StampajIR_Tip3Ino", JezikRutine::Interfejs},
    {{"ORBETA", "KLIV", "TORNAL", "TIP 1"}, "StampajIR_Tip1Ino", JezikRutine::Nema},
    {{"QZ", "PLEVA", "MORIK", "SELVAR", "RAMIN"}, "StampajIR_QZIno", JezikRutine::Interfejs},
    {{"KOLMAR"}, "StampajIR_KolmarIno", JezikRutine::Nema},
    {{"TIP 2"}, "StampajIR_QZIno", JezikRutine::Izabrani},
    {{"TIP 3"}, "StampajIR_Tip3Ino", JezikRutine::Izabrani},
    {{"TIP 4"}, "StampajIR_Tip4Ino", JezikRutine::Izabrani},
};

// The service-billing register's tables: one row per value, in the order they are compared
// ("PASOR" twice); "" prints nothing. All but "ZEMBA" take the command's preview flag.
const RedRutine kRutineUsluga[] = {
    {{"BRODAN"}, "StampajIR_Norvo", true},
    {{"PASOR"}, "", true},
    {{"RUDALOV"}, "", true},
    {{"PELIKA"}, "StampajIR_Pelika", true},
    {{"RAMIN"}, "", true},
    {{"PASOR"}, "", true},
    {{"FISKAL"}, "StampajIR_Fiskal", true},
    {{"STOLAN"}, "", true},
    {{"SALTENA"}, "StampajIR_Saltena", true},
    {{"VELMARTA"}, "StampajIR_Velmarta", true},
    {{"KOLMAR"}, "StampajIR_Kolmar", true},
    {{"SEVRA"}, "StampajIR_Sevra", true},
    {{"DORAZO"}, "StampajIR_Dorazo", true},
    {{"KLIV"}, "StampajIR_Tip1", true},
    {{"QZ"}, "StampajIR_QZ", true},
    {{"MORIK"}, "StampajIR_Morik", true},
    {{"SELVAR"}, "StampajIR_QZ", true},
    {{"NORVO TIM"}, "StampajIR_Norvo", true},
    {{"BRENVIK"}, "StampajIR_Tip4", true},
    {{"DERNA"}, "StampajIR_Tip4", true},
    {{"BRAVEN"}, "StampajIR_Tip3", true},
    {{"DUV"}, "", true},
    {{"ZEMBA"}, "StampajIR_Zemba", false},
    {{"BREM"}, "StampajIR_Brem", true},
    {{"PALMET"}, "StampajIR_Tip2", true},
    {{"ORBETA"}, "StampajIR_Tip1", true},
    {{"TORNAL"}, "StampajIR_Tip1", true},
    {{"TIP 1"}, "StampajIR_Tip1", true},
    {{"TIP 2"}, "StampajIR_Tip2", true},
    {{"TIP 3"}, "StampajIR_Tip3", true},
    {{"TIP 4"}, "StampajIR_Tip4", true},
    {{"TIP 5"}, "StampajIR_Tip5", true},
    {{"TIP 6"}, "StampajIR_Tip6", true},
};
// Not a copy of kDevizni: the names carry an underscore before Ino, and "TIP 4" gets no language
// here but the chosen one there. Every row names a routine, which is why RutinaUslugaIno has no
// check for an empty name.
const RedDeviznog kDevizniUsluga[] = {
    {{"KRESIN"}, "StampajIR_KreSin_Ino", JezikRutine::Nema},
    {{"BRAVEN"}, "StampajIR_Tip3_Ino", JezikRutine::Interfejs},
    {{"ORBETA"}, "StampajIR_Tip1_Ino", JezikRutine::Nema},
    {{"QZ"}, "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
    {{"DORAZO"}, "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
    {{"MORIK"}, "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
    {{"SELVAR"}, "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
    {{"KLIV"}, "StampajIR_Tip1_Ino", JezikRutine::Nema},
    {{"RAMIN"}, "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
    {{"PALMET"}, "StampajIR_Palmet_Ino", JezikRutine::Izabrani},
    {{"PELIKA"}, "StampajIR_Pelika_Ino", JezikRutine::Nema},
    {{"KOLMAR"}, "StampajIR_Kolmar_Ino", JezikRutine::Nema},
    {{"TORNAL"}, "StampajIR_Tip1_Ino", JezikRutine::Nema},
    {{"TIP 1"}, "StampajIR_Tip1_Ino", JezikRutine::Nema},
    {{"TIP 2"}, "StampajIR_Tip2_Ino", JezikRutine::Izabrani},
    {{"TIP 3"}, "StampajIR_Tip3_Ino", JezikRutine::Izabrani},
    {{"TIP 4"}, "StampajIR_Tip4_Ino", JezikRutine::Nema},
};

// Works for any of the row types, as it needs only their `vrednosti`. The pointer leads into the
// constant table and stays valid for the whole run; null means that no row lists the value. "tip
// 1" finds the row of "TIP 1", but the same text with a leading blank finds none.
template <class Red, std::size_t N>
const Red* nadjiStampaRacuna(const Red (&tabela)[N], const QString& tipIR) {
    const QString tip = tipIR.toUpper();
    for (const Red& r : tabela)
        for (const char* v : r.vrednosti)
            if (tip == QLatin1String(v)) return &r;
    return nullptr;
}

// Carries a missing row over as an empty optional. It doesn't test for an empty routine name,
// since each row of the two tables it serves has one; RutinaUsluga makes that test itself.
std::optional<Izbor> izbor(const RedRutine* r) {
    if (!r) return std::nullopt;
    return Izbor{s(r->rutina), r->zastavica};
}

// The hash is created on the first call, so it exists even when a routine is registered during
// static initialisation.
QHash<QString, Rutina>& rutine() {
    static QHash<QString, Rutina> h;
    return h;
}

}  // namespace

// A value without a row and a row with an empty cell both give an empty string; the caller can't
// tell them apart.
QString IzgledRacuna(Komanda k, const QString& tipIR, bool racunUDevizama) {
    const RedIzgleda* r = nadjiStampaRacuna(kIzgledi, tipIR);
    if (!r) return {};
    // The one layout that depends on the invoice's currency: PELIKA under D normally gives
    // rptIR_PDV, but a foreign-currency invoice takes the layout of its E cell. For other values
    // and commands the flag has no effect.
    if (k == Komanda::D && tipIR.toUpper() == QLatin1String("PELIKA") && racunUDevizama)
        return s("rptIRIno");
    return s(r->izgled[std::size_t(k)]);
}

std::optional<Izbor> RutinaRacuna(const QString& tipIR) {
    return izbor(nadjiStampaRacuna(kRacunStampaRacuna, tipIR));
}
std::optional<Izbor> RutinaPojedinacno(const QString& tipIR) {
    return izbor(nadjiStampaRacuna(kPojedinacno, tipIR));
}

std::optional<Izbor> RutinaUsluga(const QString& tipIR) {
    const RedRutine* r = nadjiStampaRacuna(kRutineUsluga, tipIR);
    // The empty name has to be caught before kUsluge is added, because the joined key would never
    // be empty. "PASOR" therefore ends here just like an unknown value.
    if (!r || !*r->rutina) return std::nullopt;
    return Izbor{kUsluge + s(r->rutina), r->zastavica};
}

std::optional<IzborDeviznog> RutinaUslugaIno(const QString& tipIR) {
    const RedDeviznog* r = nadjiStampaRacuna(kDevizniUsluga, tipIR);
    if (!r) return std::nullopt;
    return IzborDeviznog{kUsluge + s(r->rutina), r->jezik};
}

// Collects the names in the order of their first mention: StampajIR_Tip1 stands in four rows and
// is listed once. The names keep their capitals, while imenaRutina returns lower case, so a
// comparison of the two lists must fold the case first.
QStringList RutineUsluga() {
    QStringList l;
    const auto dodaj = [&l](const char* ime) {
        if (*ime && !l.contains(kUsluge + s(ime))) l << kUsluge + s(ime);
    };
    for (const RedRutine& r : kRutineUsluga) dodaj(r.rutina);
    for (const RedDeviznog& r : kDevizniUsluga) dodaj(r.rutina);
    return l;
}

std::optional<IzborDeviznog> RutinaDeviznog(const QString& tipIR) {
    const RedDeviznog* r = nadjiStampaRacuna(kDevizni, tipIR);
    if (!r) return std::nullopt;
    return IzborDeviznog{s(r->rutina), r->jezik};
}

QStringList VrednostiRacuna() {
    QStringList v;
    // Spans let two tables of different length go through one loop. The values of the second table
    // all stand in the first as well, so the duplicate check drops them and the order is that of
    // the first.
    const std::span<const RedRutine> tabele[] = {kRacunStampaRacuna, kPojedinacno};
    for (const auto& tabela : tabele)
        for (const RedRutine& r : tabela)
            for (const char* x : r.vrednosti)
                if (!v.contains(s(x))) v << s(x);
    return v;
}

// Has no duplicate check; the list is free of repeats because each value stands once in kDevizni.
QStringList VrednostiDeviznog() {
    QStringList v;
    for (const RedDeviznog& r : kDevizni)
        for (const char* x : r.vrednosti) v << s(x);
    return v;
}

// The key is folded to lower case here and in nadjiRutinu, so the spelling of a name in the tables
// may differ in case. Registering a name again replaces the earlier routine.
void registrujRutinu(const QString& ime, Rutina r) { rutine().insert(ime.toLower(), std::move(r)); }

// The pointer leads into the hash itself, and a later registration may move or replace the entry.
// Use it at once and don't store it.
const Rutina* nadjiRutinu(const QString& ime) {
    const auto it = rutine().constFind(ime.toLower());
    return it == rutine().cend() ? nullptr : &*it;
}

QStringList imenaRutina() {
    QStringList l = rutine().keys();
    // A hash has no order of its own; sorting makes the list the same on every run.
    l.sort();
    return l;
}

// Only the explicit "Da" counts as true; any other result of the message means no preview.
bool PitajZaPregled() {
    return modOpsti::PrikaziPoruku(3, 3, s("[tampa"),
                                   s("@elite li da vidite kako izgleda {tampa pre {tampanja ?")) ==
           modOpsti::IzlazDa;
}

// The report is already composed when the question appears, so the answer decides only where it
// goes. The question is asked on every call, whatever preview flag the command had.
void PredajPoPitanju(std::shared_ptr<report::StranicaModel> model) {
    Predaj(std::move(model), PitajZaPregled());
}

}  // namespace zorel::stampaIR
