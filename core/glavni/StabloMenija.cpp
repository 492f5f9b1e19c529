/*
 * Turns the flat process list of a record set into the ordered nodes of the menu tree. Procitaj
 * copies the rows into an Izvor, and Napravi lets a Graditelj walk it from a root downwards and
 * number the visible entries. ProveriAdministraciju reads the same Izvor, but looks at rows that
 * stand outside the menu.
 */
#include "core/glavni/StabloMenija.h"

#include "data/RecordSet.h"
#include "data/modFont.h"

#include <QSet>

#include <algorithm>

namespace zorel::StabloMenija {
namespace {

int broj(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toInt() : 0; }
QString tekst(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }
bool istinaStabloMenija(const QVariant& v) { return v.isValid() && !v.isNull() && v.toBool(); }

// 7 gives two spaces and "7. ", while 12 gives "12. " without padding.
QString brojac(int n) {
    return (n < 10 ? QStringLiteral("  ") : QString()) + QString::number(n) + QStringLiteral(". ");
}

// Serves one walk: posecen_ and cvorovi fill up and are not reset, so each tree needs a new
// instance.
class Graditelj {
  public:
    Graditelj(const Izvor& izvor) : izvor_(izvor) {
        posecen_.reserve(int(izvor.redovi.size()));
        // Children per parent, menu rows only, in Proc_Meni_Rbr order (ties keep list order).
        for (int i = 0; i < int(izvor.redovi.size()); ++i)
            if (izvor.redovi[size_t(i)].meniRbr > 0)
                deca_[izvor.redovi[size_t(i)].roditeljId].push_back(i);
        for (auto it = deca_.begin(); it != deca_.end(); ++it)
            std::stable_sort(it->begin(), it->end(), [&](int a, int b) {
                return izvor.redovi[size_t(a)].meniRbr < izvor.redovi[size_t(b)].meniRbr;
            });
    }

    // Goes depth first and puts a parent before its children, so the node named in roditelj is
    // already in the list when a child refers to it.
    void dodaj(int roditelj, const QString& kljucRoditelja, bool vrh) {
        const auto it = deca_.constFind(roditelj);
        if (it == deca_.constEnd()) return;
        int n = 1;
        for (int i : *it) {
            // A skipped process uses up no number, and its descendants are not reached through it.
            // Of three siblings with the middle one hidden, the others get 1 and 2.
            const Proces& p = izvor_.redovi[size_t(i)];
            // A process met again (a loop in the parent links) is not added twice.
            if (!p.vidljiv || posecen_.contains(p.procId)) continue;
            // Marked before the recursion below; otherwise a loop in the links would never end.
            posecen_.insert(p.procId);
            // The folder picture follows the count stored in the list, not the number of child
            // nodes this walk adds.
            const bool fascikla = p.brojVidljiveDece > 0;
            Cvor c;
            c.kljuc = QStringLiteral("K") + QString::number(p.procId);
            c.roditelj = kljucRoditelja;
            c.tekst = brojac(n) + modFont::UnicodeUWin(p.naziv);
            c.slika = fascikla ? kFascikla : kList;
            c.slikaIzabrana = fascikla ? kFasciklaIzabrana : kListIzabran;
            // Only the top level uses a process's own pictures, and 0 there keeps the standard
            // one.
            if (vrh) {
                if (p.ikona != 0) c.slika = p.ikona;
                if (p.ikonaIzabrana != 0) c.slikaIzabrana = p.ikonaIzabrana;
            }
            c.tag = p.metod;
            c.procId = p.procId;
            // The key is copied because c is moved away in the next step, and the recursion may
            // reallocate cvorovi.
            const QString kljuc = c.kljuc;
            cvorovi.push_back(std::move(c));
            ++n;
            dodaj(p.procId, kljuc, false);
        }
    }

    std::vector<Cvor> cvorovi;

  private:
    // Held by reference, so the Izvor has to outlive the builder; deca_ holds positions in its
    // redovi.
    const Izvor& izvor_;
    QHash<int, std::vector<int>> deca_;
    QSet<int> posecen_;
};

}  // namespace

const Proces* Izvor::nadji(int procId) const {
    const auto it = poId.constFind(procId);
    // The pointer leads into redovi and becomes invalid when that vector grows or is destroyed.
    return it == poId.constEnd() ? nullptr : &redovi[size_t(*it)];
}

Izvor Procitaj(const RecordSet& rsLista) {
    Izvor izvor;
    if (!rsLista.IsOpen()) return izvor;
    // The clone has its own cursor, so the caller's position in the list does not change.
    RecordSet rs = rsLista.Clone();
    const auto kolona = [&](const char* ime) { return rs.indeksPolja(QString::fromLatin1(ime)); };
    const int cId = kolona("Proc_Id"), cRoditelj = kolona("Proc_Id_Roditelj"),
              cNaziv = kolona("Proc_Naziv"), cMetod = kolona("Proc_Metod"),
              cRbr = kolona("Proc_Meni_Rbr"), cVidljiv = kolona("Proc_Vidljiv_U_Meniju"),
              cDeca = kolona("Broj_Vidljive_Dece"), cIkona = kolona("Proc_Ikona_Indeks"),
              cIkonaSel = kolona("Proc_Ikona_Sel_Indeks"), cKlsIme = kolona("Kls_Ime"),
              cBUS = kolona("Kls_Id_BUS"), cBaza = kolona("Kls_Id_Baza");
    // A missing column reads as an invalid value, which the helpers turn into 0, empty text or
    // false. Without Proc_Vidljiv_U_Meniju, for instance, no process would be visible.
    const auto vrednost = [&](int c) { return c < 0 ? QVariant() : rs.value(c); };
    izvor.redovi.reserve(size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        Proces p;
        p.procId = broj(vrednost(cId));
        p.roditeljId = broj(vrednost(cRoditelj));
        p.naziv = tekst(vrednost(cNaziv));
        p.metod = tekst(vrednost(cMetod));
        p.meniRbr = broj(vrednost(cRbr));
        p.vidljiv = istinaStabloMenija(vrednost(cVidljiv));
        p.brojVidljiveDece = broj(vrednost(cDeca));
        p.ikona = broj(vrednost(cIkona));
        p.ikonaIzabrana = broj(vrednost(cIkonaSel));
        p.klsIme = tekst(vrednost(cKlsIme));
        p.klsIdBUS = broj(vrednost(cBUS));
        p.klsIdBaza = broj(vrednost(cBaza));
        // With a repeated Proc_Id the first row wins for nadji, though all rows stay in redovi.
        if (!izvor.poId.contains(p.procId)) izvor.poId.insert(p.procId, int(izvor.redovi.size()));
        izvor.redovi.push_back(std::move(p));
    }
    return izvor;
}

std::vector<Cvor> Napravi(const Izvor& izvor, int koren) {
    Graditelj g(izvor);
    g.dodaj(koren, QString(), true);
    // The explicit move is needed because a member of a local object is otherwise copied on
    // return.
    return std::move(g.cvorovi);
}

Administracija ProveriAdministraciju(const Izvor& izvor) {
    Administracija a;
    for (const Proces& p : izvor.redovi) {
        // Only rows with menu number 0 count here, and Graditelj leaves those out of the tree.
        if (p.meniRbr != 0) continue;
        if (p.naziv == QLatin1String("Administracija")) a.administracija = true;
        if (p.naziv == QLatin1String("Podesavanje")) a.podesavanje = true;
    }
    return a;
}

}  // namespace zorel::StabloMenija
