/*
 * Builds the message for a failed open, adding a hint about group membership only when joining the
 * device's group could help.
 */
#include "platform/bios/device_access.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

bool RunsWithGroup(gid_t group) {
  // getgroups need not list the effective group, so that one is tested by itself.
  if (::getegid() == group) return true;
  // A size of 0 asks only for the number of groups, to size the vector.
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

}  // namespace

std::string DeviceOpenFailure(const std::string& path, int error) {
  std::string text = path + ": " + std::strerror(error);
  if (error != EACCES && error != EPERM) return text;
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) return text;
  // Only a group that may read and write the device helps, and the superuser's group is no one's
  // to join.
  const bool groupMayUse = (facts.st_mode & S_IRGRP) && (facts.st_mode & S_IWGRP);
  if (!groupMayUse || facts.st_gid == 0 || RunsWithGroup(facts.st_gid)) return text;
  const group* owner = ::getgrgid(facts.st_gid);
  // A group without an entry in the group database is shown by its number.
  const std::string name = owner ? owner->gr_name : std::to_string(facts.st_gid);
  return text + " (the device is for group " + name +
         ", which the program does not run with: add the user to " + name + " and log in again)";
}
