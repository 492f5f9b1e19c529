/*
 * Keeps the report layouts in one list, found by name without regard to letter case, and can
 * derive example rows from a layout itself. Registration wraps the layout's maker so that what it
 * makes knows its own name. The list is filled first and then read through izvestaji and
 * nadjiIzvestaj.
 */
#include "ui/report/RegistarIzvestaja.h"

#include "ui/report/Izvestaj.h"

namespace zorel::report {
namespace {

std::vector<PrijavaIzvestaja>& lista() {
    static std::vector<PrijavaIzvestaja> l;
    return l;
}

}  // namespace

// Fields Cena, cena and Ukupno, where Ukupno is a total over Iznos, give the columns Cena and
// Iznos: a repeated name is taken once and a computed one is left out, but the source of a total
// is added.
RecordSet PrimerIzIzgleda(const Izvestaj& r) {
    QStringList izvedeni;
    for (const auto& f : r.formule()) izvedeni << f.first.toLower();
    for (const Zbir& z : r.zbirovi()) izvedeni << z.ime.toLower();
    QVector<PoljeDefinicija> polja;
    const auto dodaj = [&](const QString& izvor) {
        if (izvor.isEmpty() || izvor.startsWith(u'@') || izvedeni.contains(izvor.toLower())) return;
        for (const PoljeDefinicija& p : polja)
            if (p.ime.compare(izvor, Qt::CaseInsensitive) == 0) return;
        polja.push_back({izvor, AdoTip::adDouble, 8});
    };
    for (const Sekcija& s : r.sekcije())
        for (const Objekat& o : s.objekti)
            if (o.vrsta == VrstaObjekta::Polje) dodaj(o.izvor);
    for (const Grupa& g : r.grupe()) dodaj(g.izvor);
    for (const Zbir& z : r.zbirovi()) dodaj(z.izvor);
    // A layout that reads no column still gets two rows, so that its detail sections are run.
    if (polja.isEmpty()) polja.push_back({QStringLiteral("Prazno"), AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(polja);
    for (int i = 0; i < 2; ++i) rs.dodajRed(QVector<QVariant>(polja.size(), 1.0));
    rs.zavrsiUcitavanje();
    return rs;
}

void registrujIzvestaj(PrijavaIzvestaja p) {
    // The layout carries its name for the record of missing names.
    if (p.napravi)
        p.napravi = [napravi = std::move(p.napravi), ime = p.ime] {
            Izvestaj r = napravi();
            if (r.ime.isEmpty()) r.ime = ime;
            return r;
        };
    for (PrijavaIzvestaja& x : lista())
        if (x.ime.compare(p.ime, Qt::CaseInsensitive) == 0) return void(x = std::move(p));
    lista().push_back(std::move(p));
}

const std::vector<PrijavaIzvestaja>& izvestaji() { return lista(); }

// The pointer leads into the list itself, so a later registration may leave it dangling.
const PrijavaIzvestaja* nadjiIzvestaj(const QString& ime) {
    for (const PrijavaIzvestaja& x : lista())
        if (x.ime.compare(ime, Qt::CaseInsensitive) == 0) return &x;
    return nullptr;
}

}  // namespace zorel::report
