// The statement map of the writers: where each statement of the internal text stands in the text
// written for each of the five syntaxes.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "syntax/intake.h"
#include "syntax/statement_map.h"
#include "syntax/writers.h"
#include "tests/syntax/program_corpus.h"
#include "text/cp1251.h"

namespace zolt::syntax {
namespace {

std::vector<StatementSpan> statementsOf(const std::string& internal, VocabularyKind vocabulary, zolt::DrawMode drawMode) {
    Engine engine(vocabulary);
    engine.setDrawMode(drawMode);
    EXPECT_EQ(engine.CompileProgram(internal), 0);
    return engine.statementsFrom(engine.entryInstruction());
}

// The surface text of every statement, in UTF-8.
std::vector<std::string> surfaceStatements(int syntax, const std::string& internal) {
    const auto statements = statementsOf(internal, VocabularyKind::Painter, zolt::DrawMode::Canvas);
    const WrittenProgram written = writeWithStatements(syntax, internal, statements, VocabularyKind::Painter);
    std::vector<std::string> texts;
    for (const StatementSpan& internalSpan : statements) {
        const StatementSpan s = written.surfaceOf(internalSpan);
        texts.push_back(mindloom::cp1251ToUtf8(written.text.substr(s.begin, s.end - s.begin)));
    }
    return texts;
}

TEST(StatementMap, MarksEachStatementInEverySyntax) {
    const std::string program = "k=0;begin:k=k+1;\r\nifdo(k<2)(m=k;gotodopol(begin);)elsed:m=0;d_a_l:pusto();\r\n";
    using Texts = std::vector<std::string>;
    EXPECT_EQ(surfaceStatements(0, program),
              (Texts{"k=0;", "Начало: k=k+1;", "Если (k<2) Тогда ((", "m=k;", "Переход на Начало;",
                     ") ) Иначе (m=0;", ")"}));
    EXPECT_EQ(surfaceStatements(1, program), (Texts{"k=0;", "begin: k=k+1;", "If (k<2) Then ((", "m=k;",
                                                    "Go to begin;", ") ) Else (m=0;", ")"}));
    // Basic puts a label on a line of its own and an else-part on the lines after ELSE.
    EXPECT_EQ(surfaceStatements(2, program), (Texts{"k=0", "begin: \r\nk=k+1", "IF (k<2) THEN", "m=k",
                                                    "GOTO begin", "ELSE \r\nm=0", "End IF"}));
    EXPECT_EQ(surfaceStatements(3, program), (Texts{"k:=0;", "Label__1: k:=k+1;", "if (k<2) then   Begin", "m:=k;",
                                                    "goto Label__1;", "end  else  Begin  m:=0", "end ;"}));
    EXPECT_EQ(surfaceStatements(4, program), (Texts{"k=0;", "begin: k=k+1;", "if (k<2)  {", "m=k;", "goto begin;",
                                                    "} else { m=0;", "}"}));
}

// Every statement of every program of the corpus has a non-empty span in all five syntaxes,
// without blanks around it, and the spans follow one another as the statements do.
TEST(StatementMap, CoversTheProgramCorpusInAllFiveSyntaxes) {
    const auto programs = corpus::load(corpus::defaultPath());
    ASSERT_GT(programs.size(), 40u);
    for (const auto& program : programs) {
        std::string internal = program.text;
        if (program.syntax >= 0) {
            WorkText text;
            ASSERT_EQ(TranslateEditorText(text, program.text, readerForSyntax(program.syntax), program.vocabulary), 0)
                << program.header;
            internal = text;
        }
        const auto statements = statementsOf(internal, program.vocabulary, program.drawMode);
        ASSERT_FALSE(statements.empty()) << program.header;
        for (int syntax = 0; syntax < 5; ++syntax) {
            const WrittenProgram written = writeWithStatements(syntax, internal, statements, program.vocabulary);
            EXPECT_EQ(written.text, writeSurface(syntax, internal, program.vocabulary));
            uint32_t previousEnd = 0;
            for (const StatementSpan& statement : statements) {
                const StatementSpan s = written.surfaceOf(statement);
                SCOPED_TRACE(program.header + " in syntax " + std::to_string(syntax) + " at " +
                             std::to_string(statement.begin));
                ASSERT_FALSE(s.empty());
                ASSERT_LE(s.end, written.text.size());
                EXPECT_GE(s.begin, previousEnd);
                EXPECT_NE(written.text[s.begin], ' ');
                EXPECT_NE(written.text[s.end - 1], ' ');
                previousEnd = s.end;
            }
        }
    }
}

}  // namespace
}  // namespace zolt::syntax
