-- @verzija 1
-- The firm's loans: the creditor (a legal person), the user (a legal person, a natural person or
-- both), the type, the currency with its rate, the value in dinars and in the currency, the
-- interest rates, the grace and instalment periods in months. The credit application and Tr_Id
-- are kept as given and carry no reference. The instalments are rows of Rate with this Kre_Id.
CREATE TABLE Krediti (
    Kre_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vkr_Id INTEGER REFERENCES Vrste_Kredita,
    Pl_Id_Kreditor INTEGER REFERENCES Pravna_Lica,
    Pl_Id_Korisnik INTEGER REFERENCES Pravna_Lica,
    Fl_Id_Korisnik INTEGER REFERENCES Fizicka_Lica,
    Val_Id INTEGER REFERENCES Valute,
    Krpr_Id INTEGER,
    Tr_Id INTEGER,
    Kre_Red_Br INTEGER DEFAULT 0 NOT NULL,
    Kre_Datum DATETIME,
    Kre_Partija VARCHAR(50),
    Kre_Vrednost DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Kurs DOUBLE PRECISION DEFAULT 1 NOT NULL,
    Kre_Vrednost_U_Devizi DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Grejs_Period DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Period_Rate DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Kamatna_Stopa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Interkalarna_Kamatna_Stopa DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Kre_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Krediti_Kom ON Krediti (Kom_Id, Kre_Red_Br);
-- @verzija 2
-- Rate.Kre_Id a declared key of the loans. SQLite adds no key to a column: the table is made
-- again with it, its rows and ids kept (the identity set past them after), its indexes made anew.
ALTER TABLE Rate RENAME TO Rate_Pre_Kredita;
CREATE TABLE Rate (
    Rata_Id @ID@,
    Zipor_Id INTEGER REFERENCES Zi_Por,
    Zklj_Id INTEGER,
    Zim_Id INTEGER REFERENCES Zim_Rac ON DELETE CASCADE,
    Kre_Id INTEGER REFERENCES Krediti,
    Rata_Red_Br INTEGER DEFAULT 0,
    Rata_Datum DATETIME,
    Rata_Iznos DOUBLE PRECISION DEFAULT 0,
    Rata_Iznos_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Napomena VARCHAR(150)
);
INSERT INTO Rate (Rata_Id, Zipor_Id, Zklj_Id, Zim_Id, Kre_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos,
    Rata_Iznos_U_Devizi, Rata_Kamata, Rata_Kamata_U_Devizi, Rata_Napomena)
    SELECT Rata_Id, Zipor_Id, Zklj_Id, Zim_Id, Kre_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos,
    Rata_Iznos_U_Devizi, Rata_Kamata, Rata_Kamata_U_Devizi, Rata_Napomena FROM Rate_Pre_Kredita;
DROP TABLE Rate_Pre_Kredita;
CREATE INDEX IX_Rate_Zipor ON Rate (Zipor_Id);
CREATE INDEX IX_Rate_Zklj ON Rate (Zklj_Id);
CREATE INDEX IX_Rate_Zim ON Rate (Zim_Id);
CREATE INDEX IX_Rate_Kre ON Rate (Kre_Id);
-- The links to a loan, summed by the loan lists.
CREATE INDEX IX_Uplate_Kre ON Uplate (Kre_Id);
