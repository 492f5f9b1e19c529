-- @verzija 1
-- Revenue lines of an outgoing invoice: one per goods type and tax rate.
CREATE TABLE Ir_Prihodi (
    Ip_Id @ID@,
    Zir_Id INTEGER NOT NULL REFERENCES Zi_Rac,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Ip_Iznos DOUBLE PRECISION DEFAULT 0,
    Ip_Porez DOUBLE PRECISION DEFAULT 0,
    Ip_Nabavna_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Ir_Prihodi_Zir ON Ir_Prihodi (Zir_Id, Tr_Id, Por_Id);
