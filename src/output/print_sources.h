#pragma once
// The printouts' input read live from the main window's controls, and the
// window's work between the rows: progress, the pause and pending events.
#include "forms/context.h"
#include "output/print_layout.h"
#include "ui/controls.h"

namespace output {

class ReportGridSource : public ReportSource {
  public:
    explicit ReportGridSource(forms::Context& ctx);
    std::string month() override { return sestboxmes_.text(); }
    std::string year() override { return sestboxrok_.text(); }
    int row_count() override { return grid_.row_count(); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return sestavasumar_.caption(); }
    void started() override;
    void before_row(int r) override;
    void finished() override;

  private:
    forms::Context& ctx_;
    ui::StringGrid& grid_;
    ui::ComboBox& sestboxmes_;
    ui::ComboBox& sestboxrok_;
    ui::Label& sestavasumar_;
    ui::ProgressBar& progress_;
};

class StatementGridSource : public StatementSource {
  public:
    explicit StatementGridSource(forms::Context& ctx);
    std::string employee() override { return prohlboxzam_.text(); }
    std::string month() override { return prohlboxmes_.text(); }
    std::string year() override { return prohlboxrok_.text(); }
    int row_count() override { return grid_.row_count(); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return prohlsumar_.caption(); }
    std::string summary2() override { return prohlsumar2_.caption(); }
    void started() override;
    void before_row(int r) override;
    void finished() override;

  private:
    forms::Context& ctx_;
    ui::StringGrid& grid_;
    ui::ComboBox& prohlboxzam_;
    ui::ComboBox& prohlboxmes_;
    ui::ComboBox& prohlboxrok_;
    ui::Label& prohlsumar_;
    ui::Label& prohlsumar2_;
    ui::ProgressBar& report_progress_;
};

}  // namespace output
