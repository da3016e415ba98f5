#include "shell/version_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ST_VERSION ver(int a, int b, int c, std::string title) {
    ST_VERSION v;
    v.VersionMajer = a;
    v.VersionMinor = b;
    v.VersionRevision = c;
    v.strTitle = std::move(title);
    return v;
}

TEST(VersionList, ParsesLinesAsTheyStand) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<ST_VERSION> expect;
    };
    ST_VERSION full = ver(1, 2, 3, "a.bin");
    full.strfileDir = "data/x";
    full.strreginstall = "reg 1";
    ST_VERSION major_only = ver(3, 0, 0, "m");
    ST_VERSION lower_key = ver(0, 0, 0, "k");
    const Case cases[] = {
        {"all keys", "<BEGIN>\nVER=1.2.3\nDIR=data/x\nTIT=a.bin\nREG=reg 1\n<END>\n", {full}},
        {"white space trimmed, CRLF", "  <BEGIN> \r\n\tVER=1.2.3  \r\nTIT=a.bin\r\nDIR=data/x\r\nREG=reg 1\r\n<END>",
         {full}},
        {"markers in any case", "<begin>\nTIT=a\n<End>\n", {ver(0, 0, 0, "a")}},
        {"lower-case key ignored", "<BEGIN>\nTIT=k\nver=1.0.0\n<END>\n", {lower_key}},
        {"VER=3 sets the major only", "<BEGIN>\nVER=3\nTIT=m\n<END>\n", {major_only}},
        {"VER=3 keeps earlier minor and revision", "<BEGIN>\nVER=1.2.3\nVER=4\nTIT=n\n<END>\n",
         {ver(4, 2, 3, "n")}},
        {"bad parts give 0, extra parts ignored", "<BEGIN>\nVER=x.7.9.5\nTIT=p\n<END>\n", {ver(0, 7, 9, "p")}},
        {"overflowing part gives 0", "<BEGIN>\nVER=99999999999.1.-2\nTIT=q\n<END>\n", {ver(0, 1, -2, "q")}},
        {"any separator character", "<BEGIN>\nTIT:colon\nVER 2.0.1\n<END>\n", {ver(2, 0, 1, "colon")}},
        {"short lines ignored", "<BEGIN>\nTIT\nVER\nTIT=s\nab\n<END>\n", {ver(0, 0, 0, "s")}},
        {"two entries in order", "<BEGIN>\nTIT=a\nVER=1.0.0\n<END>\n<BEGIN>\nTIT=b\n<END>\n",
         {ver(1, 0, 0, "a"), ver(0, 0, 0, "b")}},
        {"BEGIN starts afresh", "<BEGIN>\nVER=5.5.5\nTIT=old\n<BEGIN>\nTIT=new\n<END>\n", {ver(0, 0, 0, "new")}},
        {"keys after END change the current entry",
         "<BEGIN>\nTIT=a\n<END>\nTIT=b\nVER=1.1.1\n<END>\n", {ver(0, 0, 0, "a"), ver(1, 1, 1, "b")}},
        {"nothing before the first BEGIN", "TIT=x\n<END>\nVER=1.0.0\n", {}},
        {"entry without END is dropped", "<BEGIN>\nTIT=a\n", {}},
        {"empty text", "", {}},
        {"value may hold '=' and spaces", "<BEGIN>\nTIT=a = b\n<END>\n", {ver(0, 0, 0, "a = b")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::parse_version_list(c.text), c.expect) << c.what;
    }
}

TEST(VersionList, ParseAppendsToWhatTheListHolds) {
    std::vector<ST_VERSION> list = {ver(1, 0, 0, "first")};
    shell::parse_version_list("<BEGIN>\nTIT=second\n<END>\n", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].strTitle, "second");
}

TEST(VersionList, WritesFourLinesPerEntryWithoutDirAndReg) {
    ST_VERSION a = ver(1, 10, 0, "a.bin");
    a.strfileDir = "dir";
    a.strreginstall = "reg";
    std::string text = shell::write_version_list({a, ver(0, 0, 7, "b c")});
    EXPECT_EQ(text, "<BEGIN>\nVER=1.10.0\nTIT=a.bin\n<END>\n<BEGIN>\nVER=0.0.7\nTIT=b c\n<END>\n");
    auto back = shell::parse_version_list(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], ver(1, 10, 0, "a.bin"));
    EXPECT_EQ(shell::write_version_list({}), "");
}

TEST(VersionList, NumberShownAndPartByPartComparison) {
    EXPECT_EQ(shell::version_number(ver(1, 2, 3, "")), 123);
    EXPECT_EQ(shell::version_number(ver(1, 10, 0, "")), 200);
    EXPECT_EQ(shell::version_number(ver(2, 0, 0, "")), 200);

    struct Case {
        ST_VERSION a, b;
        bool newer;
    };
    const Case cases[] = {
        {ver(1, 10, 0, ""), ver(2, 0, 0, ""), false},
        {ver(2, 0, 0, ""), ver(1, 10, 0, ""), true},
        {ver(1, 2, 4, ""), ver(1, 2, 3, ""), true},
        {ver(1, 3, 0, ""), ver(1, 2, 9, ""), true},
        {ver(1, 2, 3, ""), ver(1, 2, 3, ""), false},
        {ver(0, 0, 0, ""), ver(0, 0, 1, ""), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::version_newer(c.a, c.b), c.newer)
            << c.a.VersionMajer << "." << c.a.VersionMinor << "." << c.a.VersionRevision << " vs "
            << c.b.VersionMajer << "." << c.b.VersionMinor << "." << c.b.VersionRevision;
    }
}

TEST(VersionList, UpdateListHoldsMissingAndOlderFilesInServerOrder) {
    std::vector<ST_VERSION> server = {ver(1, 0, 0, "same"), ver(2, 0, 0, "older"), ver(1, 0, 0, "missing"),
                                      ver(1, 10, 0, "newer-local"), ver(1, 0, 0, "Case")};
    std::vector<ST_VERSION> local = {ver(1, 0, 0, "same"), ver(1, 10, 0, "older"), ver(2, 0, 0, "newer-local"),
                                     ver(1, 0, 0, "case"), ver(9, 0, 0, "older")};
    auto update = shell::files_to_update(server, local);
    ASSERT_EQ(update.size(), 3u);
    EXPECT_EQ(update[0].strTitle, "older");  // the first local twin decides
    EXPECT_EQ(update[1].strTitle, "missing");
    EXPECT_EQ(update[2].strTitle, "Case");  // titles compare exactly
    EXPECT_EQ(shell::files_to_update(server, {}).size(), server.size());
}

TEST(VersionList, OnlyPlainRelativeNamesAreSafe) {
    const char* good[] = {"a.bin", "Android/login.unity3d", "x y.txt", "a..b", ".hidden", "dir/sub/f-1_~"};
    for (const char* n : good) EXPECT_TRUE(shell::is_safe_patch_name(n)) << n;
    const std::string bad[] = {"",           "..",        "../x",        "a/../../x", "a/..",      "/etc/passwd",
                               "C:evil",     "c:\\x",     "a\\b",        "a//b",      "a/",        "./a",
                               "a/./b",      "sVersion",  "cVersion.lst", "CVERSION.LST", "sversion", "cVersion.lst.tmp",
                               "a\nb",       "a\rb",      std::string("a\0b", 3), "tab\there", "del\x7f"};
    for (const std::string& n : bad) EXPECT_FALSE(shell::is_safe_patch_name(n)) << shell::printable_name(n);

    EXPECT_EQ(shell::url_path_encode("dir/a b#1?%.bin"), "dir/a%20b%231%3F%25.bin");
    EXPECT_EQ(shell::printable_name("a\nb"), "a\\nb");
}

}  // namespace
