#include "document/certificatesummary.h"

#include <QSslSocket>
#include <QTest>

// What can be told of the content of a certificate field.
class TestCertificateSummary : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatItCan_data();
    void readsWhatItCan();
};

namespace {

// Made for this test alone; nothing is secured by it.
const char *const certificate = "-----BEGIN CERTIFICATE-----\n"
                                "MIIBsDCCAVWgAwIBAgIUO9K/DuTgAFUErt2SeI2cUR+X2I8wCgYIKoZIzj0EAwIw\n"
                                "LTEaMBgGA1UEAwwRUml2ZXJzaWRlIGdhdGV3YXkxDzANBgNVBAoMBk1hcmxpbjAe\n"
                                "Fw0yNjExMjIwODEwNDhaFw00NjExMTcwODEwNDhaMC0xGjAYBgNVBAMMEVJpdmVy\n"
                                "c2lkZSBnYXRld2F5MQ8wDQYDVQQKDAZNYXJsaW4wWTATBgcqhkjOPQIBBggqhkjO\n"
                                "PQMBBwNCAARG4pALcZeOKae9+c1HSOyzLa+KTsnna64w0rB88asDyLqIG+h/vQeF\n"
                                "ZUYM1eLsWN6MayTeRYsLzTZGQ9WIUNpVo1MwUTAdBgNVHQ4EFgQU/MwVjtmFJQjV\n"
                                "amrVcZWscNEs1y4wHwYDVR0jBBgwFoAU/MwVjtmFJQjVamrVcZWscNEs1y4wDwYD\n"
                                "VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNJADBGAiEA+KRk5buANmPRVuq6Nrnu\n"
                                "5RcYAeLO4bddsenIfOGOPAwCIQCl7ZKZ19ug7xZULPHuhBmmsKkKQ5Dl00JOrFrf\n"
                                "hRuT/A==\n"
                                "-----END CERTIFICATE-----";
const char *const key = "-----BEGIN EC PRIVATE KEY-----\n"
                        "MHcCAQEEIK8Q+lorpJLgWSjLWTKyDaAy55v1UkM4JLWsxssdj4yboAoGCCqGSM49\n"
                        "AwEHoUQDQgAERuKQC3GXjimnvfnNR0jssy2vik7J52uuMNKwfPGrA8i6iBvof70H\n"
                        "hWVGDNXi7FjejGsk3kWLC802RkPViFDaVQ==\n"
                        "-----END EC PRIVATE KEY-----";
// The same by PKCS 8.
const char *const pkcs8Key = "-----BEGIN PRIVATE KEY-----\n"
                             "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgrxD6WiukkuBZKMtZ\n"
                             "MrINoDLnm/VSQzgktazGyx2PjJuhRANCAARG4pALcZeOKae9+c1HSOyzLa+KTsnn\n"
                             "a64w0rB88asDyLqIG+h/vQeFZUYM1eLsWN6MayTeRYsLzTZGQ9WIUNpV\n"
                             "-----END PRIVATE KEY-----";
const char *const lockedKey = "-----BEGIN EC PRIVATE KEY-----\n"
                              "Proc-Type: 4,ENCRYPTED\n"
                              "DEK-Info: AES-128-CBC,015ADD16E59E283A251617A16B1AEE39\n"
                              "\n"
                              "FWCcG+YnSX4T5oeBq++O0/K93ikABl2nrqZR4telACzpKJmRQQ1TSPYZIjpX2n7n\n"
                              "MqCb+Z2ldNesflpmGJV69RztU25t2hOd5ICyPlizR/aWChaAQD+p1QuIUR/nP5ts\n"
                              "b835UuY0xh0EPrkZTPRKFVQ5khITxvb0uigcZ6HVbBQ=\n"
                              "-----END EC PRIVATE KEY-----";

// As a ".der" file comes into the project.
QString base64Of(const char *pem)
{
    QString text = QString::fromLatin1(pem).section(QLatin1Char('\n'), 1, -2);
    return text.remove(QLatin1Char('\n'));
}

} // namespace

void TestCertificateSummary::readsWhatItCan_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("keyBits");
    using Summary = CertificateSummary;
    const QString name = "Riverside gateway";
    QTest::newRow("nothing") << "" << int(Summary::Nothing) << 0 << "" << 0;
    QTest::newRow("certificate, PEM") << certificate << int(Summary::Certificate) << 647 << name << 0;
    QTest::newRow("certificate, DER")
        << base64Of(certificate) << int(Summary::Certificate) << 436 << name << 0;
    QTest::newRow("key, PEM") << key << int(Summary::Key) << 226 << "" << 256;
    QTest::newRow("key, DER") << base64Of(key) << int(Summary::Key) << 121 << "" << 256;
    QTest::newRow("key, PKCS 8 in DER") << base64Of(pkcs8Key) << int(Summary::Key) << 138 << "" << 256;
    QTest::newRow("certificate, DER in lines") << QString::fromLatin1(certificate).section('\n', 1, -2)
                                               << int(Summary::Certificate) << 436 << name << 0;
    QTest::newRow("key with a password") << lockedKey << int(Summary::Unknown) << 313 << "" << 0;
    QTest::newRow("no certificate") << "-----PEM-----" << int(Summary::Unknown) << 13 << "" << 0;
    QTest::newRow("two bytes of DER") << "MII=" << int(Summary::Unknown) << 2 << "" << 0;
    QTest::newRow("Chinese") << QString::fromUtf8("\xE7\xBD\x91") << int(Summary::Unknown) << 3 << "" << 0;
}

void TestCertificateSummary::readsWhatItCan()
{
    if (!QSslSocket::supportsSsl()) {
        QSKIP("Qt finds no TLS library");
    }
    QFETCH(QString, content);
    QFETCH(QString, subject);
    const CertificateSummary summary = summaryOf(content);
    QTEST(int(summary.kind), "kind");
    QTEST(summary.size, "size");
    QTEST(summary.subject, "subject");
    QTEST(summary.keyBits, "keyBits");
    QCOMPARE(summary.validUntil, subject.isEmpty() ? QDate() : QDate(2046, 11, 17));
}

QTEST_GUILESS_MAIN(TestCertificateSummary)
#include "tst_certificatesummary.moc"
