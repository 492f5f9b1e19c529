// The band sums and counts of a run's salaries from one read of their elements, as the band
// members of clsStavkePlata_DAL give them one call a band: each salary's element is its dinars
// (0 without a row); a band keeps the values above its lower bound and up to its upper bound
// (none when that is 0 or below); the founders' flag keeps the founders when set, the others
// when not (a salary without the flag in neither).
#pragma once
#include "data/RecordSet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace zorel {

class ElementiPoPlatama {
  public:
    // The salaries of the run (cumulative: the firm's runs from January to its month; without
    // the run: the month's others, cumulative or not) with the elements of those codes (none:
    // every code); a failed read is reported and gives none.
    static ElementiPoPlatama Procitaj(int lngOpId, bool blnKumulativno, bool blnBezTekuceg,
                                      const QStringList& elementi = {});
    // From the rows of s_Stavke_Plata_Elementi_Po_Platama (Plt_Id, Rad_Osnivac, Sop_Element,
    // Dinara), grouped by salary.
    explicit ElementiPoPlatama(RecordSet rs);

    // The element's sum over the salaries whose `poElementu` lies in the band.
    double Zbir(const QString& element, const QString& poElementu, double donja, double gornja,
                bool osnivaci) const;
    // The salaries whose element lies in the band.
    int Broj(const QString& element, double donja, double gornja, bool osnivaci) const;

  private:
    struct Plata {
        int osnivac = -1;               // -1 without the flag
        std::vector<double> vrednosti;  // by the element's index
    };
    int indeks(const QString& element) const { return indeksi_.value(element, -1); }
    double vrednost(const Plata& p, int i) const {
        return i >= 0 && std::size_t(i) < p.vrednosti.size() ? p.vrednosti[std::size_t(i)] : 0.0;
    }
    bool uPojasu(const Plata& p, int i, double donja, double gornja, bool osnivaci) const;

    QHash<QString, int> indeksi_;
    std::vector<Plata> plate_;
};

}  // namespace zorel
