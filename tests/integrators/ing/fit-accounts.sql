-- Company 1 sends through one FIT-speaking account pair ({CODE}: ING or FIT), e-invoices and e-archive
-- invoices, both on the test integrator ({URL} is its address). Every other account is switched off.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0, SENDINGTIME = 0;

INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (31, 1, '{CODE}', 5, 'e-Fatura hesabı', 1, 'ANADOLU01', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', 'urn:mail:defaultpk@anadolugida.com.tr', 'anadolu&<fit>',
    'Fit&<Gizli>''Parola', '{URL}/fit/eInvoice', '', '2024-01-01 00:00:00', NULL, NULL, 1, 0, NULL, 0, 0);
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (32, 1, '{CODE}_eArsiv', 5, 'e-Arşiv hesabı', 1, 'ANADOLU01', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', '', 'anadolu&<fit>', 'Fit&<Gizli>''Parola',
    '{URL}/fit/earchive', '', '2024-01-01 00:00:00', '2024-01-01 00:00:00', NULL, 1, 1, NULL, 0, 0);
