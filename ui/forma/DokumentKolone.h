// A declared document's fields on its screens: the columns of its register or lines grid (the
// fields with a caption, in their order) and the controls of its dialog (the fields with one).
#pragma once
#include "core/Dokument.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <functional>
#include <vector>

namespace zorel::forma {

// `podesi` changes a column made from its field (a format that depends on the firm).
modRs::KoloneGrida koloneDokumenta(
    std::span<const dokument::OpisPolja> polja,
    const std::function<void(const dokument::OpisPolja&, modRs::KolonaGrida&)>& podesi = {});

// A register's own column: its field, caption (shown as the display form) and format.
struct IzabranaKolona {
    const char* polje;
    const char* naslov;
    const char* format = nullptr;
};
// The declared columns of `sve` in this order under these captions; a field `sve` lacks gets a
// column of its own.
modRs::KoloneGrida izabraneKolone(const modRs::KoloneGrida& sve,
                                  std::initializer_list<IzabranaKolona> kolone);

// A register's column over a declared field: its caption, width and display format.
struct KolonaRegistra {
    QString kolona, naslov;
    int sirina = 0;
    QString format;
};
// The declared fields with the register's columns first, in their order: a column takes its
// field (else it is one only the register's list gives), the other fields follow uncaptioned.
std::vector<dokument::OpisPolja> saKolonama(std::vector<dokument::OpisPolja> polja,
                                            const std::vector<KolonaRegistra>& kolone);
// ... the columns of a register that keeps its own (their field, caption, width and format).
std::vector<dokument::OpisPolja> saKolonama(std::vector<dokument::OpisPolja> polja,
                                            const modRs::KoloneGrida& kolone);

// A document whose register `R` keeps its own columns (R::koloneZaglavljaRegistra,
// R::koloneStavkiRegistra): `o` (its code, screens and tables) with the header's and the lines'
// fields, the register's columns first.
template <class R, class Z, class S>
dokument::Opis saRegistrom(dokument::Opis o, std::span<const dokument::Polje<Z>> polja,
                           std::span<const dokument::Polje<S>> stavke) {
    o.polja = saKolonama(dokument::opisi(polja), R::koloneZaglavljaRegistra());
    o.poljaStavki = saKolonama(dokument::opisi(stavke), R::koloneStavkiRegistra());
    return o;
}

template <class Z>
PoljeForme poljeForme(const dokument::Polje<Z>& p) {
    return {p.kontrola,
            p.kolona,
            p.prikaz == dokument::Prikaz::Unicode      ? Prikaz::Unicode
            : p.prikaz == dokument::Prikaz::SamoPrikaz ? Prikaz::SamoPrikaz
                                                       : Prikaz::Kako,
            p.naziv,
            p.formatKontrole,
            p.uBroj,
            p.praznaNula,
            p.nulaIzabrana,
            p.uTekst,
            p.oznakaTaga};
}

template <class Z>
std::vector<PoljeForme> poljaForme(std::span<const dokument::Polje<Z>> polja) {
    std::vector<PoljeForme> v;
    for (const dokument::Polje<Z>& p : polja)
        if (p.kontrola) v.push_back(poljeForme(p));
    return v;
}

// Whether a field is bound to a dialog's control: it has one, of the kinds asked (references,
// the others), and is not left out.
template <class Z>
bool vezano(const dokument::Polje<Z>& p, bool veze, bool ostala,
            std::initializer_list<const char*> osim) {
    if (!p.kontrola || !(p.izbor ? veze : ostala)) return false;
    for (const char* o : osim)
        if (qstrcmp(o, p.kontrola) == 0) return false;
    return true;
}

// One field's control; a reference shows the name its record keeps (nazivClan), else the row's.
template <class Z>
void prikaziPolje(QWidget& forma, const dokument::Polje<Z>& p, const Z& z,
                  const RecordSet* red = nullptr) {
    if (p.nazivClan)
        prikazi(forma, poljeForme(p), zapis::vrednost(z, p), z.*p.nazivClan);
    else
        prikazi(forma, poljeForme(p), zapis::vrednost(z, p), red);
}

// The dialog's controls from a record that keeps the names its references show (nazivClan;
// else the row's `naziv`); `veze` / `ostala`: the references, the other fields; `osim` the
// controls the dialog fills on its own terms.
template <class Z>
void prikazi(QWidget& forma, std::span<const dokument::Polje<Z>> polja, const Z& z,
             bool veze = true, bool ostala = true, std::initializer_list<const char*> osim = {},
             const RecordSet* red = nullptr) {
    for (const dokument::Polje<Z>& p : polja)
        if (vezano(p, veze, ostala, osim)) prikaziPolje(forma, p, z, red);
}

// The control of one declared field (by its column) from the record, as prikazi shows it.
template <class Z>
void prikaziPolje(QWidget& forma, std::span<const dokument::Polje<Z>> polja, const Z& z,
                  const char* kolona) {
    for (const dokument::Polje<Z>& p : polja)
        if (p.kontrola && qstrcmp(p.kolona, kolona) == 0) prikaziPolje(forma, p, z);
}

// The dialog's bound controls emptied for a new record; `osim` the controls it fills itself.
template <class Z>
void obrisi(QWidget& forma, std::span<const dokument::Polje<Z>> polja,
            std::initializer_list<const char*> osim = {}) {
    for (const dokument::Polje<Z>& p : polja)
        if (vezano(p, true, true, osim)) obrisi(forma, poljeForme(p));
}

// The record's bound fields from the dialog's controls; `osim` the controls it reads itself.
template <class Z>
void procitaj(const QWidget& forma, std::span<const dokument::Polje<Z>> polja, Z& z,
              std::initializer_list<const char*> osim = {}) {
    for (const dokument::Polje<Z>& p : polja)
        if (vezano(p, true, true, osim))
            zapis::postavi(z, p, procitaj(forma, poljeForme(p), zapis::vrednost(z, p).metaType()));
}

// The reference field of a declared field: its label, its chooser and the name it shows; `id`
// the chooser's result property (none: the field's column).
template <class Z>
VezaPolje* veza(std::span<const dokument::Polje<Z>> polja, const char* kolona, const char* dugme,
                const char* id = nullptr) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    return new VezaPolje(
        p->kontrola, dugme,
        {QLatin1String(p->izbor), QByteArray(id ? id : p->kolona), QByteArray(p->naziv)});
}

// What is typed into a declared field's text box, trimmed, for a check before the record is read.
template <class Z>
QString otkucano(const QWidget& forma, std::span<const dokument::Polje<Z>> polja,
                 const char* kolona) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    return p && p->kontrola ? otkucano(forma, poljeForme(*p)) : QString();
}

// A declared field's control showing a value the dialog has of its own (a proposal, a chooser's
// pick, a number it computes, shown through the mask `format`).
template <class Z>
void prikaziVrednost(QWidget& forma, std::span<const dokument::Polje<Z>> polja, const char* kolona,
                     const QVariant& v, const char* format = nullptr) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    if (!p || !p->kontrola) return;
    PoljeForme f = poljeForme(*p);
    f.format = format;
    prikazi(forma, f, v, static_cast<const RecordSet*>(nullptr));
}

// A declared reference's control showing a chooser's pick: its id, and its name as given.
template <class Z>
void prikaziIzbor(QWidget& forma, std::span<const dokument::Polje<Z>> polja, const char* kolona,
                  const QVariant& id, const QString& naziv) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    if (p && p->kontrola) prikazi(forma, poljeForme(*p), id, naziv);
}

// A declared reference's selection label showing a text of the dialog's, its choice kept.
template <class Z>
void prikaziNatpis(QWidget& forma, std::span<const dokument::Polje<Z>> polja, const char* kolona,
                   const QString& natpis) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    if (p && p->kontrola) prikaziNatpis(forma, poljeForme(*p), natpis);
}

// The value a declared field's control holds, of its member's type (none without a control).
template <class Z>
QVariant procitajVrednost(const QWidget& forma, std::span<const dokument::Polje<Z>> polja,
                          const char* kolona) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    if (!p || !p->kontrola) return {};
    return procitaj(forma, poljeForme(*p), zapis::vrednost(Z{}, *p).metaType());
}

// Whether a declared reference's control holds a choice (an id, or a 0 shown as chosen).
template <class Z>
bool izabrano(const QWidget& forma, std::span<const dokument::Polje<Z>> polja, const char* kolona) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    return p && p->kontrola && izabrano(forma, poljeForme(*p));
}

// A declared field's message when it is left empty.
template <class Z>
QString poruka(std::span<const dokument::Polje<Z>> polja, const char* kolona) {
    const auto* p = zapis::nadji(polja, QLatin1String(kolona));
    return p && p->obavezno ? QLatin1String(p->obavezno) : QString();
}

// The message of the first declared rule the record breaks (a required field left empty):
// ids of 0, empty texts, invalid dates; `osim` the columns a dialog checks on its own terms.
template <class Z>
QString prvoPravilo(const Z& z, std::span<const dokument::Polje<Z>> polja,
                    std::initializer_list<const char*> osim = {}) {
    for (const dokument::Polje<Z>& p : polja) {
        if (!p.obavezno) continue;
        bool preskoci = false;
        for (const char* o : osim) preskoci |= qstrcmp(o, p.kolona) == 0;
        if (preskoci) continue;
        const QVariant v = zapis::vrednost(z, p);
        const bool prazno = v.typeId() == QMetaType::QString     ? v.toString().trimmed().isEmpty()
                            : v.typeId() == QMetaType::QDateTime ? !v.toDateTime().isValid()
                                                                 : v.toDouble() == 0;
        if (prazno) return QLatin1String(p.obavezno);
    }
    return {};
}

}  // namespace zorel::forma
