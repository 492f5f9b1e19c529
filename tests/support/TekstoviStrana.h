// The texts a laid-out report shows, page by page in drawing order; none without a report.
#pragma once
#include "ui/report/StranicaModel.h"

#include <QStringList>
#include <memory>

namespace zorel::test {

inline QStringList tekstoviStrana(const std::shared_ptr<report::StranicaModel>& m) {
    QStringList l;
    if (m)
        for (int i = 0; auto p = m->stranica(i); ++i)
            for (const report::Stavka& s : p->stavke)
                if (s.vrsta == report::Stavka::Tekst) l << m->tekst(s);
    return l;
}

}  // namespace zorel::test
